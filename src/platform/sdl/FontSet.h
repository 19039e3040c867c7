#pragma once

#include "platform/sdl/TextLayout.h"

#include <SDL_ttf.h>

#include <map>
#include <string>

namespace platform {

// One font file opened at every point size the labels ask for. Without a file the set is
// empty: it measures nothing and labels are skipped, so the game runs on without text.
class FontSet : public TextMeasurer {
public:
    FontSet() = default;
    explicit FontSet(std::string path) : m_sPath(std::move(path)) {}
    ~FontSet() override;
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    bool IsAvailable() const { return !m_sPath.empty(); }
    const std::string& GetPath() const { return m_sPath; }
    // The font at that size, opened on first use; null when it cannot be opened.
    TTF_Font* Get(int size);

    int Width(const std::string& utf8, int size) override;
    int Ascent(int size) override;
    int LineHeight(int size) override;

private:
    std::string m_sPath;
    std::map<int, TTF_Font*> m_fonts;
};

} // namespace platform
