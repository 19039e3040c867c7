#pragma once

#include "platform/draw/Painter.h"

#include <SDL.h>

namespace platform {

// Draws the painter's triangles with SDL_RenderGeometry.
class SdlPainter : public Painter {
public:
    explicit SdlPainter(SDL_Renderer* renderer) : m_renderer(renderer) {}

protected:
    void DrawTriangles(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) override;

private:
    SDL_Renderer* m_renderer;
    std::vector<SDL_Vertex> m_vertices; // kept to avoid an allocation per shape
};

} // namespace platform
