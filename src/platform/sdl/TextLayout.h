#pragma once

#include "platform/scene/RichText.h"
#include "platform/scene/Text.h"

#include <string>
#include <vector>

namespace platform {

// Font metrics the layout needs, in pixels; the SDL_ttf fonts provide them, tests fake them.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual int Width(const std::string& utf8, int size) = 0;
    virtual int Ascent(int size) = 0;
    virtual int LineHeight(int size) = 0;
};

// A piece of text placed inside the label's box, its top-left corner relative to the box.
struct PlacedRun {
    TextRun run;
    int x = 0;
    int y = 0;
    int width = 0;
};

// Lays rich text out in a box: explicit line breaks, word wrapping at the box width
// (a word wider than the box is split between characters, which also covers Korean text
// without spaces), horizontal and vertical alignment, mixed sizes sharing a baseline.
class TextLayout {
public:
    struct Result {
        std::vector<PlacedRun> runs;
        int width = 0;  // of the widest line
        int height = 0; // of all lines together
    };

    // Text shown as written, mark-up and all; only '\n' breaks the line.
    static std::vector<TextLine> Literal(const std::string& text, const Color& color, int size);

    static Result Arrange(const std::vector<TextLine>& lines, int boxWidth, int boxHeight,
                          Text::HAlign hAlign, Text::VAlign vAlign, bool wrap, int baseSize,
                          TextMeasurer& measurer);
};

} // namespace platform
