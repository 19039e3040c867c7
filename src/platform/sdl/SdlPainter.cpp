#include "platform/sdl/SdlPainter.h"

#include "platform/sdl/SdlColor.h"

namespace platform {

void SdlPainter::DrawTriangles(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) {
    m_vertices.clear();
    for (const PaintVertex& v : vertices) {
        m_vertices.push_back({{v.pos.x, v.pos.y}, ToSdlColor(v.color), {0.0f, 0.0f}});
    }
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}

bool SdlPainter::FillScreenGradient(float left, float top, float right, float bottom, const Color& from,
                                    const Color& to, bool vertical) {
    // Only gradients of opaque colours blended normally: they replace what is under them, so
    // the result is the rasteriser's to the last bit. Translucent ones round differently when
    // blended, and SDL fills a rectangle of one colour as a rectangle already.
    const SDL_Color a = ToSdlColor(from);
    const SDL_Color b = ToSdlColor(to);
    const bool isOneColour = a.r == b.r && a.g == b.g && a.b == b.b;
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    SDL_GetRenderDrawBlendMode(m_renderer, &mode);
    if (isOneColour || a.a != 255 || b.a != 255 ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE)) {
        return false;
    }
    // The rasteriser cuts corners to whole pixels and takes the pixels whose centres fall
    // inside; their colours are the ends' mixed at the centres, rounded down.
    const int x0 = static_cast<int>(left);
    const int x1 = static_cast<int>(right);
    const int y0 = static_cast<int>(top);
    const int y1 = static_cast<int>(bottom);
    const int first = vertical ? y0 : x0;
    const int span = 2 * ((vertical ? y1 : x1) - first);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    for (int i = 0; x0 < x1 && y0 < y1 && 2 * i < span; ++i) {
        const int along = 2 * i + 1;
        auto mix = [along, span](Uint8 p, Uint8 q) {
            return static_cast<Uint8>((p * (span - along) + q * along) / span);
        };
        SDL_SetRenderDrawColor(m_renderer, mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255);
        const SDL_Rect line =
            vertical ? SDL_Rect{x0, first + i, x1 - x0, 1} : SDL_Rect{first + i, y0, 1, y1 - y0};
        SDL_RenderFillRect(m_renderer, &line);
    }
    SDL_SetRenderDrawBlendMode(m_renderer, mode);
    return true;
}

} // namespace platform
