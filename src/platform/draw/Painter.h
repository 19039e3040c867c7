#pragma once

#include "platform/core/Color.h"

#include <vector>

namespace platform {

struct PaintPoint {
    float x = 0.0f;
    float y = 0.0f;
};

struct PaintVertex {
    PaintPoint pos;
    Color color;
    // Texture coordinate, for backends that draw pictures as textured triangles.
    PaintPoint uv;
};

// The drawing surface of procedurally drawn sprites. Shapes are turned into coloured
// triangles here, so a backend only has to draw triangles; sprite drawers see nothing
// of the backend.
//
// Coordinates are local to the sprite: the renderer sets a transform that maps the
// sprite's box (0,0)-(width,height) onto the screen, and a tint that multiplies every
// colour (the image colour and its alpha).
class Painter {
public:
    // Column-major 2x3 affine map: screen = (a*x + c*y + tx, b*x + d*y + ty).
    struct Transform {
        float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

        PaintPoint Apply(const PaintPoint& p) const {
            return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
        }
        // This map after other: first other, then this.
        Transform Then(const Transform& other) const;
        static Transform Translate(float x, float y) { return {1, 0, 0, 1, x, y}; }
        static Transform Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
        static Transform Rotate(float degrees);
    };

    virtual ~Painter() = default;

    void SetTransform(const Transform& transform) { m_transform = transform; }
    const Transform& GetTransform() const { return m_transform; }
    void SetTint(const Color& tint) { m_tint = tint; }
    const Color& GetTint() const { return m_tint; }
    // Keeps only what falls inside a convex polygon given in screen coordinates (either
    // winding); an empty polygon lifts the clip. Partial fills of images use it.
    void SetClip(std::vector<PaintPoint> convexScreenPolygon) { m_clip = std::move(convexScreenPolygon); }
    const std::vector<PaintPoint>& GetClip() const { return m_clip; }

    void FillRect(float x, float y, float w, float h, const Color& color);
    void FillRoundedRect(float x, float y, float w, float h, float radius, const Color& color);
    void FillEllipse(float cx, float cy, float rx, float ry, const Color& color);
    // A simple polygon (convex or not) without self-crossings, in either winding.
    void FillPolygon(const std::vector<PaintPoint>& points, const Color& color);
    // Colours blend from the first to the second, top to bottom or left to right.
    void FillLinearGradient(float x, float y, float w, float h, const Color& from, const Color& to,
                            bool vertical = true);
    // From the centre colour out to the edge colour.
    void FillRadialGradient(float cx, float cy, float rx, float ry, const Color& center, const Color& edge);
    void StrokeLine(const PaintPoint& from, const PaintPoint& to, float width, const Color& color);
    void StrokePolyline(const std::vector<PaintPoint>& points, float width, const Color& color, bool closed);
    void StrokeEllipse(float cx, float cy, float rx, float ry, float width, const Color& color);

    // Cuts triangles to a convex polygon (either winding), interpolating colours and
    // texture coordinates along the cuts; fewer than three clip points keep nothing.
    static void ClipTriangles(const std::vector<PaintPoint>& convexClip,
                              const std::vector<PaintVertex>& vertices, const std::vector<int>& indices,
                              std::vector<PaintVertex>& outVertices, std::vector<int>& outIndices);
    // Splits a simple polygon into triangles (ear clipping); indices into points.
    static std::vector<int> Triangulate(const std::vector<PaintPoint>& points);
    // Points around an ellipse, enough for a smooth outline at its size on screen.
    std::vector<PaintPoint> EllipsePoints(float cx, float cy, float rx, float ry) const;

protected:
    // Draws triangles already in screen coordinates with final colours.
    virtual void DrawTriangles(const std::vector<PaintVertex>& vertices, const std::vector<int>& indices) = 0;
    // Fills the screen rectangle (left, top)-(right, bottom), final colours blending from
    // the first to the second along one axis. A backend that does this faster than two
    // triangles returns true; the default leaves it to the triangles.
    virtual bool FillScreenGradient(float left, float top, float right, float bottom, const Color& from,
                                    const Color& to, bool vertical) {
        (void)left, (void)top, (void)right, (void)bottom, (void)from, (void)to, (void)vertical;
        return false;
    }

private:
    PaintVertex Vertex(const PaintPoint& local, const Color& color) const;
    Color Tinted(const Color& color) const;
    bool FillAlignedGradient(float x, float y, float w, float h, const Color& from, const Color& to,
                             bool vertical);
    void Submit(const std::vector<PaintPoint>& local, const std::vector<Color>& colors,
                const std::vector<int>& indices);

    Transform m_transform;
    Color m_tint;
    std::vector<PaintPoint> m_clip;
};

} // namespace platform
