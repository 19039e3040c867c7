/*
 * Estimates the drawn size of a label from fixed character advances. Of lets RichText split the
 * text into lines and runs, decodes each run from UTF-8, adds up the advances at 18 pixels and
 * scales them to the run's size. The widest line gives the width.
 */
#include "app/input/TextWidth.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/RichText.h"

namespace {

// Advances of ' ' to '~' in the label font at 18 pixels.
constexpr int MEASURED_AT = 18;
// Indexed by code minus 0x20, so it needs exactly 0x7E - 0x20 + 1 = 95 entries in character order.
constexpr std::array<std::uint8_t, 95> ASCII_ADVANCES{
    5,  8,  8,  11, 11, 20, 13, 5,  7,  7,  11, 12, 5,  7,  5,  7,  11, 11, 11, 11, 11, 11, 11, 11,
    11, 11, 5,  5,  10, 12, 10, 10, 16, 13, 11, 12, 13, 10, 9,  14, 13, 4,  7,  12, 9,  17, 13, 14,
    10, 14, 11, 10, 10, 13, 12, 19, 12, 12, 10, 7,  17, 7,  12, 10, 4,  10, 11, 9,  11, 10, 7,  11,
    11, 4,  5,  9,  4,  16, 11, 11, 11, 11, 7,  8,  7,  11, 9,  15, 9,  8,  9,  5,  4,  5,  12};
constexpr int WIDE_ADVANCE = 17;
constexpr int OTHER_ADVANCE = 11;

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60);
}

int AdvanceAt18(char32_t c) {
    if (c >= 0x20 && c <= 0x7E) {
        return ASCII_ADVANCES[c - 0x20];
    }
    return IsWide(c) ? WIDE_ADVANCE : OTHER_ADVANCE;
}

// The next code point of UTF-8 text at `i`, which moves past it; a stray byte counts as one.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    const int more = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    // The lead byte keeps its payload bits and each following byte adds six: EA B0 80 goes from
    // 0xA to 0x2B0 to 0xAC00. A sequence cut off by the end of the text stops there.
    char32_t c = more == 3 ? lead & 0x07u : more == 2 ? lead & 0x0Fu : more == 1 ? lead & 0x1Fu : lead;
    for (int k = 0; k < more && i < text.size(); ++k) {
        c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3Fu);
    }
    return c;
}

} // namespace

TextWidth::Extent TextWidth::Of(std::string_view text, int fontSize) {
    const std::vector<platform::TextLine> lines =
        platform::RichText::Parse(text, platform::Color{}, fontSize);
    Extent extent;
    extent.lines = static_cast<int>(lines.size());
    for (const platform::TextLine& line : lines) {
        float width = 0.0f;
        for (const platform::TextRun& run : line) {
            int advances = 0;
            for (std::size_t i = 0; i < run.text.size();) {
                advances += AdvanceAt18(NextCodePoint(run.text, i));
            }
            // Scaled run by run, since runs of one line can differ in size: two Hangul syllables
            // at size 36 give 34 * 36 / 18 = 68.
            width += static_cast<float>(advances) * static_cast<float>(run.size) / MEASURED_AT;
        }
        extent.width = std::max(extent.width, width);
    }
    return extent;
}
