#pragma once

#include "platform/sdl/FontSet.h"
#include "platform/sdl/TextLayout.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

namespace platform {

// Rendered label textures, one per label. A label's texture is drawn again only when its
// text or style changes; labels not drawn for a while give their texture back. The pieces of
// text a label is made of are kept for a frame or two as well, so that a label of which one
// number changes every frame draws only that number's piece again.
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

    // Frames a label may go undrawn before its texture is freed, and a piece of text unused.
    static constexpr uint64_t KEEP_FRAMES = 120;
    static constexpr uint64_t KEEP_PIECE_FRAMES = 2;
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
    // A piece of text drawn in one font and colour, kept between frames.
    using PieceKey = std::tuple<const TTF_Font*, uint32_t, std::string>;
    struct Piece {
        SDL_Surface* surface = nullptr;
        uint64_t m_iLastFrame = 0;
    };

    void Render(Entry& entry);
    // The piece drawn, or kept from a frame before; null when it cannot be drawn.
    SDL_Surface* DrawPiece(TTF_Font* font, const std::string& text, SDL_Color color);

    SDL_Renderer* m_renderer;
    FontSet& m_fonts;
    std::unordered_map<const void*, Entry> m_entries;
    std::map<PieceKey, Piece> m_pieces;
    uint64_t m_iFrame = 0;
    uint64_t m_iRenderCount = 0;
};

} // namespace platform
