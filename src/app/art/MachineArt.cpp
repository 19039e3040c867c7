/*
 * Draws the drill wheel and the stone with painter calls and registers them by level. Register
 * hands each drawer to RegisterLevels, which binds it to a bare id and to one id per level, so the
 * level reaches the drawer through the lambda that holds it. Drill turns that number into a metal
 * and a tooth count, while Stone reads it as a planet index. Shapes are given as fractions of the
 * box, so they scale with it.
 */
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
    // Levels outside 0..maxLevel are clamped, and a maxLevel of zero or less gives the first
    // colour instead of dividing by zero.
    const float t = maxLevel > 0 ? static_cast<float>(std::clamp(level, 0, maxLevel)) / maxLevel : 0.0f;
    const float scaled = t * (RAMP.size() - 1);
    // Capped at the last span so that RAMP[i + 1] exists: at the top level scaled is 4, i stays 3
    // and f is 1, which gives the last colour. Halfway up, scaled is 2 and the third colour comes
    // out unblended.
    const std::size_t i = std::min(static_cast<std::size_t>(scaled), RAMP.size() - 2);
    const float f = scaled - static_cast<float>(i);
    const Color& a = RAMP[i];
    const Color& b = RAMP[i + 1];
    return {a.r + (b.r - a.r) * f, a.g + (b.g - a.g) * f, a.b + (b.b - a.b) * f, 1.0f};
}

// The bit spins, so it is drawn round: a toothed wheel, more teeth per level.
void Drill(Painter& p, float w, float h, int level) {
    const Color metal = Metal(level, SpriteIds::LINE_LEVELS);
    // Integer division adds a tooth every second level: 6 at levels 0 and 1, 8 at level 5.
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
    // Starts where the line above ends, so the two read as one bent crack.
    p.StrokeLine({w * 0.58f, h * 0.7f}, {w * 0.75f, h * 0.85f}, h * 0.04f, ArtShapes::Shade(pal.rock, -0.5f));
}

using LevelDrawer = void (*)(Painter&, float, float, int);

void RegisterLevels(platform::SpriteRegistry& sprites, const std::string& base, int levels,
                    LevelDrawer draw) {
    // The bare id draws the first look, for elements whose animator has not chosen a layer.
    sprites.Register(base, [draw](Painter& p, float w, float h) { draw(p, w, h, 0); });
    // `levels` is the highest level, not a count, so the loop includes it; that is why the stone
    // passes PLANET_CNT - 1.
    for (int level = 0; level <= levels; ++level) {
        sprites.Register(SpriteIds::Level(base, level),
                         [draw, level](Painter& p, float w, float h) { draw(p, w, h, level); });
    }
}

} // namespace

void MachineArt::Register(platform::SpriteRegistry& sprites) {
    RegisterLevels(sprites, SpriteIds::DRILL, SpriteIds::LINE_LEVELS, &Drill);
    RegisterLevels(sprites, SpriteIds::STONE, SpriteIds::PLANET_CNT - 1, &Stone);
}
