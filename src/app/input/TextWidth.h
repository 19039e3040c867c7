#pragma once

#include <string_view>

// How wide a label's text is drawn in the game's label font, reckoned without the font, which
// only the window holds: the shipped font's advances of the printable ASCII characters, a
// full width for Hangul and other wide characters, a middling one for anything else. Plates
// that fit their text (the hover hint) size themselves by it.
class TextWidth {
public:
    struct Extent {
        float width = 0.0f; // of the widest line, in canvas pixels
        int lines = 1;
    };

    // The extent of `text` drawn at `fontSize`; its mark-up is read, not measured.
    static Extent Of(std::string_view text, int fontSize);
};
