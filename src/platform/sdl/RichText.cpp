/*
 * Parses label mark-up into lines of runs, each run with one colour and one size. Parse walks the
 * text once, gathers plain characters in a pending string, and keeps a stack for colours and one
 * for sizes that ReadTag's results push and pop. The pending text is flushed before a style or
 * line changes, because it takes whatever style is on top at that moment.
 */
#include "platform/sdl/RichText.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr int MAX_SIZE = 200; // a label never needs glyphs larger than the canvas is tall

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') {
        return ch - '0';
    }
    // tolower needs a value in the unsigned char range; a negative char from UTF-8 text would be
    // undefined.
    ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
}

bool ParseHexColor(const std::string& hex, Rgba& out) {
    if (hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    // Six digits leave the alpha at 255: FF8000 gives 255, 128, 0, 255.
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int hi = HexDigit(hex[i]);
        const int lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) {
            return false;
        }
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = {bytes[0], bytes[1], bytes[2], bytes[3]};
    return true;
}

bool ParseSize(const std::string& digits, int& out) {
    // At most four plain digits reach stoi, so it cannot throw. 9999 is clamped to 200 and 0 to 1.
    if (digits.empty() || digits.size() > 4 ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    out = std::clamp(std::stoi(digits), 1, MAX_SIZE);
    return true;
}

enum class TagKind { None, OpenColor, CloseColor, OpenSize, CloseSize };

struct Tag {
    TagKind kind = TagKind::None;
    size_t length = 0;
    Rgba color;
    int size = 0;
};

// Reads the tag whose opening bracket is at pos. For <size=20> at 0 the end is at 8, the body is
// size=20 and the length 9. The length counts only when the kind is not None.
Tag ReadTag(const std::string& s, size_t pos) {
    Tag tag;
    const size_t end = s.find('>', pos);
    if (end == std::string::npos) {
        return tag;
    }
    const std::string body = s.substr(pos + 1, end - pos - 1);
    tag.length = end - pos + 1;
    if (body == "/color") {
        tag.kind = TagKind::CloseColor;
    } else if (body == "/size") {
        tag.kind = TagKind::CloseSize;
    } else if (body.rfind("color=#", 0) == 0 && ParseHexColor(body.substr(7), tag.color)) {
        tag.kind = TagKind::OpenColor;
    } else if (body.rfind("size=", 0) == 0 && ParseSize(body.substr(5), tag.size)) {
        tag.kind = TagKind::OpenSize;
    }
    return tag;
}

} // namespace

std::vector<RichText::Line> RichText::Parse(const std::string& markup, const Rgba& baseColor, int baseSize) {
    // The base style stays at the bottom of both stacks, so back() is valid throughout.
    std::vector<Rgba> colors = {baseColor};
    std::vector<int> sizes = {std::clamp(baseSize, 1, MAX_SIZE)};
    std::vector<Line> lines(1);
    std::string pending;

    auto flush = [&] {
        if (!pending.empty()) {
            Line& line = lines.back();
            // Text on both sides of a tag that changed nothing joins into one run.
            if (!line.empty() && line.back().color == colors.back() && line.back().size == sizes.back()) {
                line.back().text += pending;
            } else {
                line.push_back({pending, colors.back(), sizes.back()});
            }
            pending.clear();
        }
    };

    for (size_t i = 0; i < markup.size();) {
        const char ch = markup[i];
        if (ch == '\n') {
            flush();
            // The stacks are left alone, so an open tag carries on into the next line; two breaks
            // in a row give an empty line.
            lines.emplace_back();
            ++i;
            continue;
        }
        if (ch == '<') {
            const Tag tag = ReadTag(markup, i);
            if (tag.kind != TagKind::None) {
                flush();
                switch (tag.kind) {
                case TagKind::OpenColor:
                    colors.push_back(tag.color);
                    break;
                case TagKind::CloseColor:
                    // A closing tag with nothing open is swallowed without being shown and leaves
                    // the base style in place.
                    if (colors.size() > 1) {
                        colors.pop_back();
                    }
                    break;
                case TagKind::OpenSize:
                    sizes.push_back(tag.size);
                    break;
                case TagKind::CloseSize:
                    if (sizes.size() > 1) {
                        sizes.pop_back();
                    }
                    break;
                case TagKind::None:
                    break;
                }
                i += tag.length;
                continue;
            }
        }
        // An opening bracket that starts no known tag is added as one character. A real tag
        // further on is still found when the walk gets to it.
        pending += ch;
        ++i;
    }
    flush();
    return lines;
}
