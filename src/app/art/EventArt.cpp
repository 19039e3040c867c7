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

// A saucer: a dome over a wide disc with a ring of lights.
void DrawUfo(Painter& p, float w, float h) {
    p.FillEllipse(w * 0.5f, h * 0.4f, w * 0.2f, h * 0.28f, Color::FromRgba(0x9AE6FFC0));
    p.FillEllipse(w * 0.5f, h * 0.36f, w * 0.08f, h * 0.1f, Color{1, 1, 1, 0.6f});
    p.FillEllipse(w * 0.5f, h * 0.62f, w * 0.48f, h * 0.18f, Color::FromRgba(0x5A6478FF));
    p.FillEllipse(w * 0.5f, h * 0.58f, w * 0.44f, h * 0.1f, Color::FromRgba(0xB4BECEFF));
    for (int i = 0; i < 5; ++i) {
        p.FillEllipse(w * (0.18f + 0.16f * i), h * 0.66f, w * 0.03f, h * 0.04f,
                      Color::FromRgba(i % 2 == 0 ? 0xFFE24AFF : 0x6AFF8AFF));
    }
    p.FillPolygon({{w * 0.38f, h * 0.78f}, {w * 0.62f, h * 0.78f}, {w * 0.75f, h}, {w * 0.25f, h}},
                  Color{0.7f, 1.0f, 0.7f, 0.25f});
}

// A caped flyer with a fist forward.
void DrawHero(Painter& p, float w, float h) {
    const Color cape = Color::FromRgba(0xD83A3AFF);
    const Color suit = Color::FromRgba(0x2A5AD0FF);
    p.FillPolygon({{w * 0.35f, h * 0.3f}, {w * 0.05f, h * 0.85f}, {w * 0.45f, h * 0.6f}}, cape);
    p.FillRoundedRect(w * 0.3f, h * 0.3f, w * 0.35f, h * 0.35f, w * 0.06f, suit);
    p.FillRect(w * 0.6f, h * 0.36f, w * 0.3f, h * 0.08f, suit);
    p.FillEllipse(w * 0.9f, h * 0.4f, w * 0.06f, h * 0.06f, Color::FromRgba(0xF2C8A0FF));
    p.FillRect(w * 0.34f, h * 0.62f, w * 0.1f, h * 0.3f, suit);
    p.FillRect(w * 0.5f, h * 0.62f, w * 0.1f, h * 0.3f, suit);
    p.FillEllipse(w * 0.47f, h * 0.18f, w * 0.12f, h * 0.13f, Color::FromRgba(0xF2C8A0FF));
    p.FillPolygon(ArtShapes::Star(w * 0.47f, h * 0.45f, w * 0.07f, h * 0.07f, 5, 0.45f),
                  Color::FromRgba(0xFFE45AFF));
}

// A glowing gift cube with a ribbon.
void DrawCube(Painter& p, float w, float h) {
    const Color c = Color::FromRgba(0x6AD0FFFF);
    p.FillRadialGradient(w / 2, h / 2, w * 0.5f, h * 0.5f, Color{0.6f, 0.9f, 1.0f, 0.5f},
                         Color{0.6f, 0.9f, 1.0f, 0.0f});
    p.FillPolygon(
        {{w * 0.5f, h * 0.12f}, {w * 0.86f, h * 0.3f}, {w * 0.5f, h * 0.48f}, {w * 0.14f, h * 0.3f}},
        ArtShapes::Shade(c, 0.4f));
    p.FillPolygon(
        {{w * 0.14f, h * 0.3f}, {w * 0.5f, h * 0.48f}, {w * 0.5f, h * 0.9f}, {w * 0.14f, h * 0.72f}}, c);
    p.FillPolygon(
        {{w * 0.86f, h * 0.3f}, {w * 0.86f, h * 0.72f}, {w * 0.5f, h * 0.9f}, {w * 0.5f, h * 0.48f}},
        ArtShapes::Shade(c, -0.35f));
    p.StrokeLine({w * 0.32f, h * 0.21f}, {w * 0.68f, h * 0.39f}, w * 0.04f, Color::FromRgba(0xFF5A8AFF));
    p.StrokeLine({w * 0.5f, h * 0.48f}, {w * 0.5f, h * 0.9f}, w * 0.04f, Color::FromRgba(0xFF5A8AFF));
}

// A warning triangle with a wrench: the ship needs repair.
void DrawRepair(Painter& p, float w, float h) {
    const auto sign = ArtShapes::Regular(w / 2, h * 0.58f, w * 0.5f, h * 0.5f, 3);
    p.FillPolygon(sign, Color::FromRgba(0xFFC629FF));
    p.StrokePolyline(sign, w * 0.06f, Color::FromRgba(0x3A2A00FF), true);
    p.StrokeLine({w * 0.36f, h * 0.78f}, {w * 0.6f, h * 0.46f}, w * 0.08f, Color::FromRgba(0x3A2A00FF));
    p.StrokeEllipse(w * 0.62f, h * 0.42f, w * 0.08f, h * 0.08f, w * 0.05f, Color::FromRgba(0x3A2A00FF));
}

void DrawCannon(Painter& p, float w, float h) {
    const Color iron = Color::FromRgba(0x4A505AFF);
    p.FillPolygon(
        {{w * 0.25f, h * 0.45f}, {w * 0.9f, h * 0.2f}, {w * 0.96f, h * 0.36f}, {w * 0.32f, h * 0.66f}}, iron);
    p.FillEllipse(w * 0.93f, h * 0.28f, w * 0.05f, h * 0.09f, Color::FromRgba(0x1A1C20FF));
    p.FillEllipse(w * 0.3f, h * 0.72f, w * 0.2f, h * 0.2f, Color::FromRgba(0x7A5230FF));
    p.FillEllipse(w * 0.3f, h * 0.72f, w * 0.06f, h * 0.06f, Color::FromRgba(0x3A2410FF));
    p.FillRect(w * 0.05f, h * 0.88f, w * 0.6f, h * 0.1f, ArtShapes::Shade(iron, -0.3f));
}

void DrawShell(Painter& p, float w, float h) {
    p.FillRadialGradient(w * 0.45f, h * 0.45f, w * 0.48f, h * 0.48f, Color::FromRgba(0x8A909AFF),
                         Color::FromRgba(0x202228FF));
    p.FillEllipse(w * 0.35f, h * 0.35f, w * 0.1f, h * 0.1f, Color{1, 1, 1, 0.5f});
}

// A ring with a soft centre where the pointer touched.
void DrawTouch(Painter& p, float w, float h) {
    p.FillRadialGradient(w / 2, h / 2, w * 0.5f, h * 0.5f, Color{1, 1, 1, 0.35f}, Color{1, 1, 1, 0.0f});
    p.StrokeEllipse(w / 2, h / 2, w * 0.4f, h * 0.4f, w * 0.06f, Color{1, 1, 1, 0.9f});
}

} // namespace

void EventArt::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(SpriteIds::RAIN, &DrawRain);
    sprites.Register(SpriteIds::UFO, &DrawUfo);
    sprites.Register(SpriteIds::HERO, &DrawHero);
    sprites.Register(SpriteIds::CUBE, &DrawCube);
    sprites.Register(SpriteIds::REPAIR, &DrawRepair);
    sprites.Register(SpriteIds::CANNON, &DrawCannon);
    sprites.Register(SpriteIds::SHELL, &DrawShell);
    sprites.Register(SpriteIds::TOUCH, &DrawTouch);
}
