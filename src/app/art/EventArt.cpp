#include "app/art/EventArt.h"

#include <algorithm>

#include "app/art/ArtShapes.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;

// Slanted streaks over the whole box; the rain clip fades it in and out.
void DrawRain(Painter& p, float w, float h) {
    const Color drop = Color::FromRgba(0xA8D0FFB0);
    const int columns = 40;
    const int rows = 8;
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const float x = w * (c + 0.5f * (r % 2)) / columns;
            const float y = h * (r + 0.37f * ((c * 7) % 3)) / rows;
            p.StrokeLine({x, y}, {x - w * 0.006f, y + h * 0.05f}, std::max(w, h) * 0.0012f, drop);
        }
    }
}

// A ring with a soft centre where the pointer touched.
void DrawTouch(Painter& p, float w, float h) {
    p.FillRadialGradient(w / 2, h / 2, w * 0.5f, h * 0.5f, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0.0f});
    p.StrokeEllipse(w / 2, h / 2, w * 0.4f, h * 0.4f, w * 0.06f, Color{1, 1, 1, 0.9f});
}

} // namespace

void EventArt::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(SpriteIds::RAIN, &DrawRain);
    sprites.Register(SpriteIds::TOUCH, &DrawTouch);
}
