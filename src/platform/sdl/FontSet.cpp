#include "platform/sdl/FontSet.h"

namespace platform {

FontSet::~FontSet() {
    for (auto& [size, font] : m_fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

TTF_Font* FontSet::Get(int size) {
    if (m_sPath.empty() || size <= 0) {
        return nullptr;
    }
    auto it = m_fonts.find(size);
    if (it == m_fonts.end()) {
        // A failed open is remembered too, so a broken file is not retried every frame.
        it = m_fonts.emplace(size, TTF_OpenFont(m_sPath.c_str(), size)).first;
    }
    return it->second;
}

int FontSet::Width(const std::string& utf8, int size) {
    TTF_Font* font = Get(size);
    int w = 0;
    if (font == nullptr || utf8.empty() || TTF_SizeUTF8(font, utf8.c_str(), &w, nullptr) != 0) {
        return 0;
    }
    return w;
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
