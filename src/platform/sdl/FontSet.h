#pragma once

#include "platform/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// One font file opened at every point size the labels ask for, and optionally a second one
// for the characters the first lacks (symbols such as "►"). Without a file the set is
// empty: it measures nothing and labels are skipped, so the game runs on without text.
class FontSet : public TextMeasurer {
public:
    // A piece of text that one font draws.
    struct Segment {
        std::string text;
        TTF_Font* font = nullptr;
    };

    FontSet() = default;
    explicit FontSet(std::string path) : m_sPath(std::move(path)) {}
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool IsAvailable() const { return !m_sPath.empty(); }
    const std::string& GetPath() const { return m_sPath; }
    // The font at that size, opened on first use; null when it cannot be opened.
    TTF_Font* Get(int size);
    // The font file that draws what the main one has no glyph for.
    void SetGlyphFallback(std::string path) {
        m_sFallbackPath = std::move(path);
        m_widths.clear();
        m_iWidthCount = 0;
    }
    // `utf8` cut into pieces each drawn by one font: the main font, or the fallback for the
    // characters only it has. One piece when the main font has every glyph.
    std::vector<Segment> Segments(const std::string& utf8, int size);

    // Measured once per size and text: a label laid out again for a changed number measures
    // the same words again.
    int Width(const std::string& utf8, int size) override;
    // Widths kept before the store is emptied and filled anew.
    static constexpr size_t MAX_WIDTHS = 4096;
    int Ascent(int size) override;
    int LineHeight(int size) override;

private:
    static TTF_Font* Open(std::map<int, TTF_Font*>& fonts, const std::string& path, int size);

    std::string m_sPath;
    std::map<int, TTF_Font*> m_fonts;
    std::string m_sFallbackPath;
    std::map<int, TTF_Font*> m_fallbackFonts;
    std::unordered_map<int, std::unordered_map<std::string, int>> m_widths; // by size, then text
    size_t m_iWidthCount = 0;
};

} // namespace platform
