#pragma once

#include "platform/draw/Painter.h"

#include <string>
#include <vector>

// A stretch of label text in one colour and size.
struct TextRun {
    std::string text;
    Rgba color;
    int size = 0;
    bool operator==(const TextRun&) const = default;
};

// Label mark-up: <color=#RRGGBBAA> (or #RRGGBB) ... </color>, <size=N> ... </size>, nested,
// and '\n' for a line break. Anything else that looks like a tag is shown as written, and
// an unclosed tag simply runs to the end.
class RichText {
public:
    // One line of runs; a run never holds a line break.
    using Line = std::vector<TextRun>;

    static std::vector<Line> Parse(const std::string& markup, const Rgba& baseColor, int baseSize);
};
