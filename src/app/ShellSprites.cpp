/*
 * Draws three of the shell's pictures in code: a ring, a starburst and a night sky. Register ties
 * each drawing function to its id. All sizes are fractions of the given width and height, so the
 * shapes scale with the picture.
 */
#include "app/ShellSprites.h"

#include <cmath>
#include <numbers>

#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::PaintPoint;

// Drawn white so that the image colour (animated by the celebration) tints it.
void DrawRing(Painter& p, float w, float h) {
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    p.StrokeEllipse(cx, cy, w * 0.44f, h * 0.44f, w * 0.08f, Color{1.0f, 1.0f, 1.0f, 1.0f});
    p.StrokeEllipse(cx, cy, w * 0.36f, h * 0.36f, w * 0.015f, Color{1.0f, 1.0f, 1.0f, 0.5f});
}

void DrawBurst(Painter& p, float w, float h) {
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    std::vector<PaintPoint> star;
    constexpr int POINTS = 12;
    // Even steps are tips and odd steps are notches, 15 degrees apart. In a 200 by 200 picture the
    // tips reach 100 from the centre and the notches 60.
    for (int i = 0; i < POINTS * 2; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / POINTS;
        const float r = i % 2 == 0 ? 0.5f : 0.3f;
        star.push_back({cx + std::cos(angle) * w * r, cy + std::sin(angle) * h * r});
    }
    p.FillPolygon(star, Color{1.0f, 1.0f, 1.0f, 0.9f});
    p.FillRadialGradient(cx, cy, w * 0.28f, h * 0.28f, Color{1.0f, 1.0f, 1.0f, 1.0f},
                         Color{1.0f, 0.9f, 0.6f, 0.8f});
}

// A fixed scatter in 0..1, so the same stars are drawn every time.
float Scatter(int i, unsigned salt) {
    // The unsigned arithmetic wraps by definition, so the result is the same everywhere. For i 0
    // and salt 1, h is 40503, the shift leaves 158 and the result is 0.158.
    const unsigned h = (static_cast<unsigned>(i) * 2654435761u) ^ (salt * 40503u);
    return static_cast<float>((h >> 8) % 1000u) / 1000.0f;
}

// Deep blue fading to black at the top, with a scatter of stars.
void DrawOpeningSky(Painter& p, float w, float h) {
    p.FillLinearGradient(0, 0, w, h, Color::FromRgba(0x05070EFF), Color::FromRgba(0x1B2A4AFF));
    for (int i = 0; i < 70; ++i) {
        // Each property uses its own salt, so a star's size, place and brightness don't follow one
        // another.
        const float r = w * (0.0007f + 0.0008f * Scatter(i, 3));
        p.FillEllipse(w * (0.01f + 0.98f * Scatter(i, 1)), h * (0.01f + 0.98f * Scatter(i, 2)), r, r,
                      Color{1.0f, 1.0f, 0.92f, 0.3f + 0.5f * Scatter(i, 4)});
    }
}

} // namespace

std::vector<std::string> ShellSprites::Ids() {
    std::vector<std::string> ids{RING, BURST, OP_SKY};
    return ids;
}

void ShellSprites::Register(platform::SpriteRegistry& sprites) {
    // An id added here belongs in Ids as well.
    sprites.Register(RING, DrawRing);
    sprites.Register(BURST, DrawBurst);
    sprites.Register(OP_SKY, DrawOpeningSky);
}
