#pragma once

#include "platform/draw/Painter.h"

#include <SDL.h>

namespace platform {

// Draws the painter's triangles with SDL_RenderGeometry, and aligned rectangles as rows or
// columns of plain fills.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : m_renderer(renderer) {}

protected:
    void DrawTriangles(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) override;
    bool FillScreenGradient(float left, float top, float right, float bottom, const Color& from,
                            const Color& to, bool vertical) override;

private:
    SDL_Renderer* m_renderer;
    std::vector<SDL_Vertex> m_vertices; // kept to avoid an allocation per shape
};

} // namespace platform
