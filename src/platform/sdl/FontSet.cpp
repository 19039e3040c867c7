#include "platform/sdl/FontSet.h"

#include <utility>

namespace platform {

namespace {

// The character starting at `at` and how many bytes it takes; a malformed byte counts as
// a character of its own, numbered 0 so that the label font draws it.
std::pair<Uint32, size_t> Decode(const std::string& utf8, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(utf8[i]); };
    const unsigned char lead = byte(at);
    const size_t length = lead < 0x80           ? 1
                          : (lead >> 5) == 0x6  ? 2
                          : (lead >> 4) == 0xE  ? 3
                          : (lead >> 3) == 0x1E ? 4
                                                : 1;
    if (length == 1 || at + length > utf8.size()) {
        return {lead < 0x80 ? lead : 0, 1};
    }
    Uint32 ch = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            return {0, 1};
        }
        ch = (ch << 6) | (byte(at + i) & 0x3F);
    }
    return {ch, length};
}

} // namespace

FontSet::~FontSet() {
    for (auto* fonts : {&m_fonts, &m_fallbackFonts}) {
        for (auto& [size, font] : *fonts) {
            if (font != nullptr) {
                TTF_CloseFont(font);
            }
        }
    }
}

TTF_Font* FontSet::Open(std::map<int, TTF_Font*>& fonts, const std::string& path, int size) {
    if (path.empty() || size <= 0) {
        return nullptr;
    }
    auto it = fonts.find(size);
    if (it == fonts.end()) {
        // A failed open is remembered too, so a broken file is not retried every frame.
        it = fonts.emplace(size, TTF_OpenFont(path.c_str(), size)).first;
    }
    return it->second;
}

TTF_Font* FontSet::Get(int size) {
    return Open(m_fonts, m_sPath, size);
}

std::vector<FontSet::Segment> FontSet::Segments(const std::string& utf8, int size) {
    TTF_Font* main = Get(size);
    TTF_Font* fallback = Open(m_fallbackFonts, m_sFallbackPath, size);
    std::vector<Segment> segments;
    for (size_t at = 0; at < utf8.size();) {
        const auto [ch, length] = Decode(utf8, at);
        // Plain ASCII is in every font; other characters go to the fallback only when the
        // main font has no glyph for them and the fallback has one.
        TTF_Font* font = main;
        if (ch >= 0x80 && fallback != nullptr && main != nullptr && !TTF_GlyphIsProvided32(main, ch) &&
            TTF_GlyphIsProvided32(fallback, ch)) {
            font = fallback;
        }
        if (segments.empty() || segments.back().font != font) {
            segments.push_back({std::string(), font});
        }
        segments.back().text.append(utf8, at, length);
        at += length;
    }
    return segments;
}

int FontSet::Width(const std::string& utf8, int size) {
    std::unordered_map<std::string, int>& widths = m_widths[size];
    if (const auto found = widths.find(utf8); found != widths.end()) {
        return found->second;
    }
    int total = 0;
    for (const Segment& segment : Segments(utf8, size)) {
        int w = 0;
        if (segment.font == nullptr || TTF_SizeUTF8(segment.font, segment.text.c_str(), &w, nullptr) != 0) {
            return 0; // not kept: a font that failed to open may open later
        }
        total += w;
    }
    if (++m_iWidthCount > MAX_WIDTHS) {
        for (auto& [fontSize, texts] : m_widths) {
            texts.clear();
        }
        m_iWidthCount = 1;
    }
    widths.emplace(utf8, total);
    return total;
}

int FontSet::Ascent(int size) {
    TTF_Font* font = Get(size);
    return font == nullptr ? 0 : TTF_FontAscent(font);
}

int FontSet::LineHeight(int size) {
    TTF_Font* font = Get(size);
    return font == nullptr ? 0 : TTF_FontLineSkip(font);
}

} // namespace platform
