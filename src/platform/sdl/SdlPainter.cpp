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

} // namespace platform
