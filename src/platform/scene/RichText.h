#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

// A stretch of text in one style.
struct TextRun {
    std::string text;
    Color color;
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

// One line of a label: its runs, left to right.
using TextLine = std::vector<TextRun>;

// Inline mark-up of labels: <color=#RRGGBB> or <color=#RRGGBBAA> ... </color>,
// <size=N> ... </size>, nested; '\n' breaks the line. Tags that are not well formed are
// shown as written; a closing tag without its opening one is dropped, and tags left open
// run to the end. The renderer and the scene dump both use this.
class RichText {
public:
    static constexpr int MAX_SIZE = 512;

    // The lines of a label drawn in `baseColor` at `baseSize`; never empty.
    static std::vector<TextLine> Parse(std::string_view text, const Color& baseColor, int baseSize);
    // The text without mark-up, lines joined by '\n'.
    static std::string PlainText(std::string_view text);
};

} // namespace platform
