/*
 * Computes outlines as point lists and paints the two composite shapes, Gem and Padlock, that
 * other drawers reuse. Regular and Star make the points, Shrink and Shade derive a facet and its
 * tones from them, and the painter receives the result. Nothing is stored between calls.
 */
#include "app/art/ArtShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using platform::Color;
using platform::PaintPoint;

// Angles start at the top and grow clockwise, since y grows downwards. With 4 corners and a turn
// of 0.125 they are 45, 135, 225 and 315 degrees, an upright square.
std::vector<PaintPoint> ArtShapes::Regular(float cx, float cy, float rx, float ry, int corners, float turn) {
    std::vector<PaintPoint> points;
    points.reserve(static_cast<std::size_t>(corners));
    for (int i = 0; i < corners; ++i) {
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) / corners + turn);
        points.push_back({cx + std::sin(angle) * rx, cy - std::cos(angle) * ry});
    }
    return points;
}

std::vector<PaintPoint> ArtShapes::Star(float cx, float cy, float rx, float ry, int points, float inner) {
    std::vector<PaintPoint> outline;
    outline.reserve(static_cast<std::size_t>(points) * 2);
    for (int i = 0; i < points * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / points;
        // Even points are tips and odd ones dips, so 5 tips give 10 points 36 degrees apart.
        const float r = i % 2 == 0 ? 1.0f : inner;
        outline.push_back({cx + std::sin(angle) * rx * r, cy - std::cos(angle) * ry * r});
    }
    return outline;
}

std::vector<PaintPoint> ArtShapes::Shrink(const std::vector<PaintPoint>& points, float cx, float cy,
                                          float factor) {
    std::vector<PaintPoint> out;
    out.reserve(points.size());
    for (const PaintPoint& p : points) {
        out.push_back({cx + (p.x - cx) * factor, cy + (p.y - cy) * factor});
    }
    return out;
}

Color ArtShapes::Shade(const Color& color, float amount) {
    const float target = amount > 0.0f ? 1.0f : 0.0f;
    // The size of the amount is the share of the way to go: 0.35 takes a channel of 0.4 to 0.61,
    // and 0 changes nothing.
    const float t = std::clamp(std::abs(amount), 0.0f, 1.0f);
    return {color.r + (target - color.r) * t, color.g + (target - color.g) * t,
            color.b + (target - color.b) * t, color.a};
}

Color ArtShapes::WithAlpha(const Color& color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

void ArtShapes::Gem(platform::Painter& painter, const std::vector<PaintPoint>& outline, float cx, float cy,
                    const Color& color, float lineWidth) {
    painter.FillPolygon(outline, color);
    // A lighter facet offset up-left gives the shape a lit, cut look.
    std::vector<PaintPoint> facet = Shrink(outline, cx, cy, 0.55f);
    for (PaintPoint& p : facet) {
        p.x -= lineWidth * 0.8f;
        p.y -= lineWidth * 0.8f;
    }
    painter.FillPolygon(facet, Shade(color, 0.35f));
    // Stroked last, so the dark line covers the edges of both fills.
    painter.StrokePolyline(outline, lineWidth, Shade(color, -0.55f), true);
}

void ArtShapes::Padlock(platform::Painter& p, float x, float y, float w, float h, const platform::Color& body,
                        const platform::Color& hole) {
    // The shackle: the upper half of a ring.
    const std::vector<platform::PaintPoint> ring =
        Regular(x + w * 0.5f, y + h * 0.42f, w * 0.22f, h * 0.26f, 24);
    // The 24 corners are 15 degrees apart: 18 to 23 climb from the left to near the top, 0 to 6 go
    // on down to the right. Joined in that order they form one open arc.
    std::vector<platform::PaintPoint> shackle(ring.begin() + 18, ring.end());
    shackle.insert(shackle.end(), ring.begin(), ring.begin() + 7);
    p.StrokePolyline(shackle, w * 0.1f, body, false);
    p.FillRoundedRect(x + w * 0.14f, y + h * 0.42f, w * 0.72f, h * 0.52f, w * 0.1f, body);
    p.FillEllipse(x + w * 0.5f, y + h * 0.62f, w * 0.08f, h * 0.08f, hole);
    p.FillRect(x + w * 0.47f, y + h * 0.64f, w * 0.06f, h * 0.16f, hole);
}
