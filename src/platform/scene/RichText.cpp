/*
 * Splits label mark-up into lines of styled runs in a single pass. ReadTag recognises one tag at a
 * '<'; Parse keeps one stack of colours and one of sizes, whose tops are the current style, and
 * gathers characters until the style or the line changes. What ReadTag refuses goes into the text
 * as written. PlainText runs the same parser and keeps only the characters, so both agree on what
 * counts as a tag.
 */
#include "platform/scene/RichText.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace platform {

namespace {

// Tags longer than this are taken as text.
constexpr std::size_t MAX_TAG_LENGTH = 24;

enum class TagKind { OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
    TagKind kind;
    Color color;
    int size = 0;
    std::size_t length = 0; // including the angle brackets
};

// from_chars stops at the first character that is no hex digit, so the end is checked too: "12G4"
// is refused instead of being read as 0x12.
std::optional<std::uint32_t> ParseHex(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    if (ec != std::errc{} || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<Tag> ReadTag(std::string_view text, std::size_t at) {
    const std::size_t close = text.find('>', at);
    if (close == std::string_view::npos || close - at > MAX_TAG_LENGTH) {
        return std::nullopt;
    }
    const std::string_view body = text.substr(at + 1, close - at - 1);
    Tag tag;
    tag.length = close - at + 1;
    if (body == "/color") {
        tag.kind = TagKind::CloseColor;
        return tag;
    }
    if (body == "/size") {
        tag.kind = TagKind::CloseSize;
        return tag;
    }
    if (body.starts_with("color=#")) {
        const std::string_view hex = body.substr(7);
        const auto value = (hex.size() == 6 || hex.size() == 8) ? ParseHex(hex) : std::nullopt;
        if (!value) {
            return std::nullopt;
        }
        tag.kind = TagKind::OpenColor;
        // Six digits carry no alpha, so they are shifted up and made opaque: FF8000 becomes
        // 0xFF8000FF. Eight digits are used as they stand.
        tag.color = Color::FromRgba(hex.size() == 6 ? (*value << 8) | 0xFF : *value);
        return tag;
    }
    if (body.starts_with("size=")) {
        const std::string_view digits = body.substr(5);
        int size = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size() || size < 1 ||
            size > RichText::MAX_SIZE) {
            return std::nullopt;
        }
        tag.kind = TagKind::OpenSize;
        tag.size = size;
        return tag;
    }
    return std::nullopt;
}

} // namespace

std::vector<TextLine> RichText::Parse(std::string_view text, const Color& baseColor, int baseSize) {
    std::vector<TextLine> lines(1);
    std::vector<Color> colors{baseColor};
    std::vector<int> sizes{baseSize};
    std::string pending;
    // Must run before either stack changes, since the gathered text takes the style on top. Text
    // in the same style as the line's last run joins it: "a<size=20></size>b" gives one run, "ab".
    const auto flush = [&] {
        if (pending.empty()) {
            return;
        }
        TextLine& line = lines.back();
        if (!line.empty() && line.back().color == colors.back() && line.back().size == sizes.back()) {
            line.back().text += pending;
        } else {
            line.push_back({pending, colors.back(), sizes.back()});
        }
        pending.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\n') {
            flush();
            lines.emplace_back();
            continue;
        }
        if (ch == '\r') {
            continue;
        }
        if (ch == '<') {
            if (const auto tag = ReadTag(text, i)) {
                flush();
                switch (tag->kind) {
                case TagKind::OpenColor:
                    colors.push_back(tag->color);
                    break;
                case TagKind::CloseColor:
                    // The bottom entry is the base colour and stays, so back() is valid however
                    // many closing tags come.
                    if (colors.size() > 1) {
                        colors.pop_back();
                    }
                    break;
                case TagKind::OpenSize:
                    sizes.push_back(tag->size);
                    break;
                case TagKind::CloseSize:
                    if (sizes.size() > 1) {
                        sizes.pop_back();
                    }
                    break;
                }
                // The loop's own ++i takes the last step: for "<size=20>", 9 characters long, i
                // moves 8 here.
                i += tag->length - 1;
                continue;
            }
        }
        pending += ch;
    }
    flush();
    return lines;
}

// The colour and size passed to Parse do not matter here. A trailing '\n' survives, because Parse
// returns an empty last line for it: "a\n" stays "a\n".
std::string RichText::PlainText(std::string_view text) {
    std::string out;
    bool first = true;
    for (const TextLine& line : Parse(text, Color{}, 1)) {
        if (!first) {
            out += '\n';
        }
        first = false;
        for (const TextRun& run : line) {
            out += run.text;
        }
    }
    return out;
}

} // namespace platform
