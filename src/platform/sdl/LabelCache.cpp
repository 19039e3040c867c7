/*
 * Turns label styles into textures and keeps them between frames on two levels: a finished texture
 * for a key, and below it the surfaces of single text pieces by font, colour and text. Get sends a
 * new or changed style through Render, which lays the text out, takes its pieces from DrawPiece
 * and composes them on one canvas. Both levels stamp what they hand out with the frame counter;
 * EndFrame advances that counter and frees what has gone unused too long, so it belongs after the
 * frame's last lookup.
 */
#include "platform/sdl/LabelCache.h"

#include "platform/sdl/SdlColor.h"

#include <algorithm>
#include <climits>

namespace platform {

LabelCache::~LabelCache() {
    for (auto& [key, entry] : m_entries) {
        if (entry.texture != nullptr) {
            SDL_DestroyTexture(entry.texture);
        }
    }
    for (auto& [key, piece] : m_pieces) {
        SDL_FreeSurface(piece.surface);
    }
}

const LabelCache::Entry& LabelCache::Get(const void* key, const Style& style) {
    auto [it, isNew] = m_entries.try_emplace(key);
    Entry& entry = it->second;
    // The style is stored before rendering, so a label that came out without a texture is not
    // tried again until its style changes.
    if (isNew || !(entry.style == style)) {
        entry.style = style;
        Render(entry);
    }
    entry.m_iLastFrame = m_iFrame;
    return entry;
}

void LabelCache::EndFrame() {
    ++m_iFrame;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A label last fetched in frame 10 is still held when the counter reaches 130 and goes
        // when it reaches 131.
        if (m_iFrame - it->second.m_iLastFrame > KEEP_FRAMES) {
            if (it->second.texture != nullptr) {
                SDL_DestroyTexture(it->second.texture);
            }
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    std::erase_if(m_pieces, [this](const auto& item) {
        if (m_iFrame - item.second.m_iLastFrame <= KEEP_PIECE_FRAMES) {
            return false;
        }
        SDL_FreeSurface(item.second.surface);
        return true;
    });
}

SDL_Surface* LabelCache::DrawPiece(TTF_Font* font, const std::string& text, SDL_Color color) {
    const uint32_t rgba = (static_cast<uint32_t>(color.r) << 24) | (static_cast<uint32_t>(color.g) << 16) |
                          (static_cast<uint32_t>(color.b) << 8) | color.a;
    auto [it, isNew] = m_pieces.try_emplace(PieceKey{font, rgba, text});
    if (isNew) {
        it->second.surface = TTF_RenderUTF8_Blended(font, text.c_str(), color);
        // try_emplace has already put an empty entry in the map; it is taken out again so that the
        // next call makes a new attempt.
        if (it->second.surface == nullptr) {
            m_pieces.erase(it);
            return nullptr;
        }
    }
    it->second.m_iLastFrame = m_iFrame;
    return it->second.surface;
}

void LabelCache::Render(Entry& entry) {
    if (entry.texture != nullptr) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    entry.width = 0;
    entry.height = 0;
    ++m_iRenderCount;
    const Style& s = entry.style;
    const TextLayout::Result layout =
        TextLayout::Arrange(RichText::Parse(s.text, s.color, s.size), s.boxWidth, s.boxHeight, s.hAlign,
                            s.vAlign, s.isWrap, s.size, m_fonts);

    struct Placed {
        SDL_Surface* surface;
        int x;
        int y;
    };
    // These surfaces stay owned by m_pieces; only the canvas made below is freed here.
    std::vector<Placed> pieces;
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    for (const PlacedRun& placed : layout.runs) {
        TTF_Font* font = m_fonts.Get(placed.run.size);
        if (font == nullptr || placed.run.text.empty() || placed.run.color.a <= 0.0f) {
            continue;
        }
        // Characters the font lacks come from the fallback font, on the same baseline.
        int x = placed.x;
        for (const FontSet::Segment& segment : m_fonts.Segments(placed.run.text, placed.run.size)) {
            SDL_Surface* surface = DrawPiece(segment.font, segment.text, ToSdlColor(placed.run.color));
            if (surface == nullptr) {
                continue;
            }
            // With a main ascent of 18 and a fallback ascent of 22, the fallback piece starts 4
            // pixels higher, which puts both baselines on one row.
            const int y = placed.y + TTF_FontAscent(font) - TTF_FontAscent(segment.font);
            pieces.push_back({surface, x, y});
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + surface->w);
            bottom = std::max(bottom, y + surface->h);
            x += surface->w;
        }
    }
    if (!pieces.empty()) {
        // The canvas spans just the pieces' bounding box, so left and top are taken off when
        // blitting and kept as the entry's position; what lies past the size cap is cut off.
        const int w = std::min(right - left, MAX_TEXTURE_SIDE);
        const int h = std::min(bottom - top, MAX_TEXTURE_SIDE);
        SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (canvas != nullptr) {
            SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 0, 0, 0, 0));
            for (const Placed& p : pieces) {
                // Runs sit side by side, so a straight copy keeps each glyph's own alpha.
                SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
                SDL_Rect dst{p.x - left, p.y - top, p.surface->w, p.surface->h};
                SDL_BlitSurface(p.surface, nullptr, canvas, &dst);
            }
            entry.texture = SDL_CreateTextureFromSurface(m_renderer, canvas);
            if (entry.texture != nullptr) {
                SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
                entry.x = left;
                entry.y = top;
                entry.width = w;
                entry.height = h;
            }
            SDL_FreeSurface(canvas);
        }
    }
}

} // namespace platform
