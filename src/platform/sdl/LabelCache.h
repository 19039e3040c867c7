#pragma once

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>

namespace platform {

// Rendered label textures, one per label. A label's texture is drawn again only when its
// text or style changes; labels not drawn for a while give their texture back.
class LabelCache {
public:
    // Everything that decides how a label looks, apart from where it is drawn and its fade.
    struct Style {
        std::string text;
        Color color;
        int size = 20;
        int boxWidth = 0;
        int boxHeight = 0;
        Text::HAlign hAlign = Text::HAlign::Left;
        Text::VAlign vAlign = Text::VAlign::Top;
        bool isWrap = true;
        bool isRichText = true;
        bool operator==(const Style&) const = default;
    };

    struct Entry {
        Style style;
        SDL_Texture* texture = nullptr; // null when the text has nothing to show
        int x = 0;                      // of the texture, relative to the label's box
        int y = 0;
        int width = 0;
        int height = 0;
        uint64_t m_iLastFrame = 0;
    };

    // Frames a label may go undrawn before its texture is freed.
    static constexpr uint64_t KEEP_FRAMES = 120;
    // Bound on a label texture's side, whatever the text asks for.
    static constexpr int MAX_TEXTURE_SIDE = 4096;

    LabelCache(SDL_Renderer* renderer, FontSet& fonts) : m_renderer(renderer), m_fonts(fonts) {}
    ~LabelCache();
    LabelCache(const LabelCache&) = delete;
    LabelCache& operator=(const LabelCache&) = delete;

    // The texture of the label identified by key, drawn now if its style changed.
    const Entry& Get(const void* key, const Style& style);
    // Ends a frame: forgets labels that have not been drawn for KEEP_FRAMES frames.
    void EndFrame();

    size_t GetSize() const { return m_entries.size(); }
    // How many label textures have been drawn since start: tests see reuse through it.
    uint64_t GetRenderCount() const { return m_iRenderCount; }

private:
    void Render(Entry& entry);

    SDL_Renderer* m_renderer;
    FontSet& m_fonts;
    std::unordered_map<const void*, Entry> m_entries;
    uint64_t m_iFrame = 0;
    uint64_t m_iRenderCount = 0;
};

} // namespace platform
