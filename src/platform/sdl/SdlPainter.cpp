#include "platform/sdl/SdlPainter.h"

void SdlPainter::DrawTriangles(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) {
    m_vertices.clear();
    for (const PaintVertex& v : vertices) {
        m_vertices.push_back(
            {{v.pos.x, v.pos.y}, {v.color.r, v.color.g, v.color.b, v.color.a}, {0.0f, 0.0f}});
    }
    SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       indices.data(), static_cast<int>(indices.size()));
}
