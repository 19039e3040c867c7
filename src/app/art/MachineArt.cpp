#include "app/art/MachineArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include "app/art/ArtShapes.h"
#include "app/art/PlanetPalette.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::PaintPoint;

// The metal of a level, blended along a ramp from the first level to the last.
Color Metal(int level, int maxLevel) {
    static const std::array<Color, 5> RAMP = {Color::FromRgba(0x9A6E44FF), Color::FromRgba(0xA8B0BCFF),
                                              Color::FromRgba(0x4A7CD0FF), Color::FromRgba(0xE2B23AFF),
                                              Color::FromRgba(0xB85AE0FF)};
    const float t = maxLevel > 0 ? static_cast<float>(std::clamp(level, 0, maxLevel)) / maxLevel : 0.0f;
    const float scaled = t * (RAMP.size() - 1);
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), RAMP.size() - 2);
    const float f = scaled - static_cast<float>(i);
    const Color& a = RAMP[i];
    const Color& b = RAMP[i + 1];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1.0f};
}

// A row of lamps, one per few levels, that light the higher parts.
void Lamps(Painter& p, float x, float y, float w, float r, int count, const Color& color) {
    for (int i = 0; i < count; ++i) {
        const float cx = x + w * (i + 0.5f) / count;
        p.FillEllipse(cx, y, r * 1.8f, r * 1.8f, ArtShapes::WithAlpha(color, 0.25f));
        p.FillEllipse(cx, y, r, r, color);
    }
}

void Engine(Painter& p, float w, float h, int level) {
    const Color metal = Metal(level, SpriteIds::LINE_LEVELS);
    // Side fins grow with the level.
    const float fin = w * (0.06f + 0.006f * level);
    p.FillPolygon({{w * 0.12f, h * 0.3f}, {w * 0.12f - fin, h * 0.9f}, {w * 0.2f, h * 0.8f}},
                  ArtShapes::Shade(metal, -0.35f));
    p.FillPolygon({{w * 0.88f, h * 0.3f}, {w * 0.88f + fin, h * 0.9f}, {w * 0.8f, h * 0.8f}},
                  ArtShapes::Shade(metal, -0.35f));
    p.FillRoundedRect(w * 0.1f, h * 0.15f, w * 0.8f, h * 0.7f, h * 0.2f, ArtShapes::Shade(metal, -0.3f));
    p.FillLinearGradient(w * 0.13f, h * 0.2f, w * 0.74f, h * 0.3f, ArtShapes::Shade(metal, 0.45f), metal);
    const int stripes = 1 + level / 4;
    for (int i = 0; i < stripes; ++i) {
        const float x = w * (0.2f + 0.6f * (i + 0.5f) / stripes);
        p.StrokeLine({x, h * 0.25f}, {x, h * 0.78f}, w * 0.015f, ArtShapes::Shade(metal, -0.5f));
    }
    Lamps(p, w * 0.2f, h * 0.68f, w * 0.6f, h * 0.04f, 1 + level / 5, Color::FromRgba(0x8AF0FFFF));
}

void Power(Painter& p, float w, float h, int level) {
    const Color metal = Metal(level, SpriteIds::LINE_LEVELS);
    p.FillRoundedRect(w * 0.08f, h * 0.1f, w * 0.84f, h * 0.8f, h * 0.12f, ArtShapes::Shade(metal, -0.35f));
    p.FillLinearGradient(w * 0.12f, h * 0.14f, w * 0.76f, h * 0.72f, metal, ArtShapes::Shade(metal, -0.2f));
    // The core glows brighter and wider at higher levels.
    const float glow = 0.12f + 0.008f * level;
    p.FillRadialGradient(w * 0.5f, h * 0.5f, w * glow * 1.6f, h * glow * 2.0f, Color::FromRgba(0xFFF2A0FF),
                         Color{1.0f, 0.85f, 0.3f, 0.0f});
    p.FillEllipse(w * 0.5f, h * 0.5f, w * glow * 0.6f, h * glow * 0.8f, Color::FromRgba(0xFFFFFFFF));
    const int coils = 2 + level / 3;
    for (int i = 0; i < coils; ++i) {
        const float y = h * (0.2f + 0.6f * (i + 0.5f) / coils);
        p.StrokeLine({w * 0.14f, y}, {w * 0.28f, y}, h * 0.03f, ArtShapes::Shade(metal, 0.4f));
        p.StrokeLine({w * 0.72f, y}, {w * 0.86f, y}, h * 0.03f, ArtShapes::Shade(metal, 0.4f));
    }
}

void Pipe(Painter& p, float w, float h, int level) {
    const Color metal = Metal(level, SpriteIds::LINE_LEVELS);
    p.FillLinearGradient(w * 0.2f, 0, w * 0.6f, h, ArtShapes::Shade(metal, 0.3f),
                         ArtShapes::Shade(metal, -0.3f), false);
    for (int i = 0; i < 4; ++i) {
        p.FillRect(w * 0.1f, h * (0.1f + 0.25f * i), w * 0.8f, h * 0.05f, ArtShapes::Shade(metal, -0.45f));
    }
}

// The bit spins, so it is drawn round: a toothed wheel, more teeth per level.
void Drill(Painter& p, float w, float h, int level) {
    const Color metal = Metal(level, SpriteIds::LINE_LEVELS);
    const int teeth = 6 + level / 2;
    p.FillPolygon(ArtShapes::Star(w / 2, h / 2, w * 0.48f, h * 0.48f, teeth, 0.72f),
                  ArtShapes::Shade(metal, -0.3f));
    p.FillRadialGradient(w / 2, h / 2, w * 0.36f, h * 0.36f, ArtShapes::Shade(metal, 0.5f), metal);
    p.StrokeLine({w * 0.2f, h / 2}, {w * 0.8f, h / 2}, w * 0.05f, ArtShapes::Shade(metal, -0.5f));
    p.StrokeLine({w / 2, h * 0.2f}, {w / 2, h * 0.8f}, w * 0.05f, ArtShapes::Shade(metal, -0.5f));
    p.FillEllipse(w / 2, h / 2, w * 0.08f, h * 0.08f, ArtShapes::Shade(metal, -0.6f));
}

// The stone being drilled takes the planet's rock colour (its layer is the planet).
void Stone(Painter& p, float w, float h, int planet) {
    const PlanetPalette& pal = PlanetPalette::Of(planet);
    p.FillPolygon({{w * 0.05f, h * 0.9f},
                   {w * 0.15f, h * 0.3f},
                   {w * 0.4f, h * 0.1f},
                   {w * 0.7f, h * 0.15f},
                   {w * 0.92f, h * 0.4f},
                   {w * 0.96f, h * 0.9f}},
                  pal.rock);
    p.FillPolygon({{w * 0.2f, h * 0.35f}, {w * 0.42f, h * 0.2f}, {w * 0.6f, h * 0.3f}, {w * 0.35f, h * 0.5f}},
                  ArtShapes::Shade(pal.rock, 0.3f));
    p.StrokeLine({w * 0.5f, h * 0.2f}, {w * 0.58f, h * 0.7f}, h * 0.04f, ArtShapes::Shade(pal.rock, -0.5f));
    p.StrokeLine({w * 0.58f, h * 0.7f}, {w * 0.75f, h * 0.85f}, h * 0.04f, ArtShapes::Shade(pal.rock, -0.5f));
}

// The factory grows a storey every few levels and a chimney at the higher ones.
void Factory(Painter& p, float w, float h, int level) {
    const Color wall = Metal(level, SpriteIds::FC_LEVELS);
    const int storeys = 1 + std::min(level, SpriteIds::FC_LEVELS) / 9;
    // Chimneys and roof above the top storey take up to 0.4 of the height.
    const float storeyH = h * 0.55f / (SpriteIds::FC_LEVELS / 9 + 2);
    const float base = h * 0.95f;
    const float top = base - storeyH * (storeys + 1);
    p.FillRect(w * 0.1f, top, w * 0.8f, base - top, ArtShapes::Shade(wall, -0.35f));
    // A saw-tooth roof, the classic factory outline.
    std::vector<PaintPoint> roof = {{w * 0.1f, top}};
    for (int i = 0; i < 4; ++i) {
        roof.push_back({w * (0.1f + 0.2f * i), top - h * 0.1f});
        roof.push_back({w * (0.1f + 0.2f * (i + 1)), top});
    }
    p.FillPolygon(roof, ArtShapes::Shade(wall, -0.1f));
    for (int s = 0; s <= storeys; ++s) {
        const float y = top + storeyH * s + storeyH * 0.25f;
        Lamps(p, w * 0.15f, y + storeyH * 0.25f, w * 0.7f, storeyH * 0.18f, 5, Color::FromRgba(0xFFD66AFF));
    }
    p.FillRect(w * 0.42f, base - storeyH * 0.9f, w * 0.16f, storeyH * 0.9f, ArtShapes::Shade(wall, -0.6f));
    const int chimneys = level >= 12 ? 1 + (level - 12) / 12 : 0;
    for (int c = 0; c < chimneys; ++c) {
        const float x = w * (0.72f - 0.14f * c);
        p.FillRect(x, top - h * 0.3f, w * 0.07f, h * 0.3f, ArtShapes::Shade(wall, -0.45f));
        p.FillEllipse(x + w * 0.035f, top - h * 0.34f, w * 0.05f, h * 0.04f, Color{0.9f, 0.9f, 0.9f, 0.5f});
    }
}

// The cargo depot stacks more crates as it grows.
void Cargo(Painter& p, float w, float h, int level) {
    const Color metal = Metal(level, SpriteIds::FC_LEVELS);
    p.FillRect(w * 0.05f, h * 0.85f, w * 0.9f, h * 0.1f, ArtShapes::Shade(metal, -0.5f));
    const int crates = 2 + std::min(level, SpriteIds::FC_LEVELS) / 3;
    const int perRow = 5;
    const float cw = w * 0.16f;
    const float ch = h * 0.14f;
    for (int i = 0; i < crates; ++i) {
        const int row = i / perRow;
        const int col = i % perRow;
        const float x = w * 0.08f + col * (cw + w * 0.016f) + (row % 2) * cw * 0.3f;
        const float y = h * 0.85f - (row + 1) * ch;
        if (y < 0.0f || x + cw > w) {
            continue;
        }
        const Color crate = ArtShapes::Shade(metal, (i % 3 - 1) * 0.15f);
        p.FillRect(x, y, cw, ch * 0.92f, crate);
        p.StrokePolyline({{x, y}, {x + cw, y}, {x + cw, y + ch * 0.92f}, {x, y + ch * 0.92f}}, w * 0.008f,
                         ArtShapes::Shade(crate, -0.5f), true);
        p.StrokeLine({x, y}, {x + cw, y + ch * 0.92f}, w * 0.006f, ArtShapes::Shade(crate, -0.35f));
    }
}

using LevelDrawer = void (*)(Painter&, float, float, int);

void RegisterLevels(platform::SpriteRegistry& sprites, const std::string& base, int levels,
                    LevelDrawer draw) {
    // The bare id draws the first look, for elements whose animator has not chosen a layer.
    sprites.Register(base, [draw](Painter& p, float w, float h) { draw(p, w, h, 0); });
    for (int level = 0; level <= levels; ++level) {
        sprites.Register(SpriteIds::Level(base, level),
                         [draw, level](Painter& p, float w, float h) { draw(p, w, h, level); });
    }
}

} // namespace

void MachineArt::Register(platform::SpriteRegistry& sprites) {
    RegisterLevels(sprites, SpriteIds::ENGINE, SpriteIds::LINE_LEVELS, &Engine);
    RegisterLevels(sprites, SpriteIds::POWER, SpriteIds::LINE_LEVELS, &Power);
    RegisterLevels(sprites, SpriteIds::PIPE, SpriteIds::LINE_LEVELS, &Pipe);
    RegisterLevels(sprites, SpriteIds::DRILL, SpriteIds::LINE_LEVELS, &Drill);
    RegisterLevels(sprites, SpriteIds::STONE, SpriteIds::PLANET_CNT - 1, &Stone);
    RegisterLevels(sprites, SpriteIds::FACTORY, SpriteIds::FC_LEVELS, &Factory);
    RegisterLevels(sprites, SpriteIds::CARGO, SpriteIds::FC_LEVELS, &Cargo);
}
