#pragma once

#include <vector>

#include "platform/core/Color.h"
#include "platform/draw/Painter.h"

// Outlines and colour helpers the sprite drawers share.
class ArtShapes {
public:
    // A regular polygon around (cx, cy); the first corner points up, rotated by `turn` (0..1).
    static std::vector<platform::PaintPoint> Regular(float cx, float cy, float rx, float ry, int corners,
                                                     float turn = 0.0f);
    // A star with `points` tips between the outer and inner radii (fractions of rx/ry).
    static std::vector<platform::PaintPoint> Star(float cx, float cy, float rx, float ry, int points,
                                                  float inner);
    // The points scaled about (cx, cy).
    static std::vector<platform::PaintPoint> Shrink(const std::vector<platform::PaintPoint>& points, float cx,
                                                    float cy, float factor);
    // Mixes towards white (amount > 0) or black (amount < 0), keeping alpha.
    static platform::Color Shade(const platform::Color& color, float amount);
    static platform::Color WithAlpha(const platform::Color& color, float alpha);
    // A padlock filling the box (x, y, w, h): its shackle, body and keyhole.
    static void Padlock(platform::Painter& painter, float x, float y, float w, float h,
                        const platform::Color& body, const platform::Color& hole);
    // A filled shape with a darker outline and a light inner facet, the look of every icon.
    static void Gem(platform::Painter& painter, const std::vector<platform::PaintPoint>& outline, float cx,
                    float cy, const platform::Color& color, float lineWidth);
};
