/*
 * Registers the main scene's pictures as painting functions under string names, so they are drawn
 * from shapes and need no image files. Register loops over planets and minerals, binding each
 * colour set to a shared Draw helper, then adds the icons and ship parts one by one. Coordinates
 * are fractions of the width and height passed in, which lets a picture scale to its target.
 * Shapes painted later cover earlier ones, so the order of calls within a painter matters.
 */
#include "app/MainSceneSprites.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "app/ShopListBuilder.h"
#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::PaintPoint;

// These counts size the colour tables and bound the loops in Register. Raising one without adding
// colours still compiles, but the new entries are zero.
constexpr int PLANET_CNT = 5;
constexpr int MINERAL_CNT = 18;

// Ground (top, bottom), sky (top, bottom) and globe colours of each planet.
struct Palette {
    std::uint32_t groundTop;
    std::uint32_t groundBottom;
    std::uint32_t skyTop;
    std::uint32_t skyBottom;
    std::uint32_t globe;
};
// Indexed by planet number, the same number that ends the sprite names, so reordering rows swaps
// the planets' looks.
constexpr std::array<Palette, PLANET_CNT> PALETTES{{
    {0x7A6650FF, 0x3A2E22FF, 0x0E1628FF, 0x2A3A5AFF, 0xA89C8CFF}, // Stone
    {0x4A4A56FF, 0x1E1E26FF, 0x120E1EFF, 0x3A2E4AFF, 0x6A6A7AFF}, // Darkiron
    {0x4E6A3AFF, 0x22301AFF, 0x0E1E1AFF, 0x2A4A3AFF, 0x7AA85AFF}, // Dryope
    {0x3A7A5AFF, 0x163A2AFF, 0x0A1E2AFF, 0x2A5A7AFF, 0x4AC0A0FF}, // Gaia
    {0x8A3A22FF, 0x3A120AFF, 0x2A0A0AFF, 0x6A2A1AFF, 0xE06A3AFF}, // Hellawillis
}};

// Indexed by mineral kind, in step with the names ShopListBuilder::MineralSprite returns.
constexpr std::array<std::uint32_t, MINERAL_CNT> GEMS{
    0x8C8C8CFF, 0xA0704BFF, 0x5C5C70FF, 0xC9C9D6FF, 0xD99A3CFF, 0x4FA3D9FF,
    0x6FBF5AFF, 0xE0D24AFF, 0xB35AD9FF, 0xD94F4FFF, 0x4FD9C4FF, 0xF0F0F0FF,
    0x3C5AD9FF, 0xD97AB3FF, 0x9AD94FFF, 0xF2A33CFF, 0x7A4FD9FF, 0xFFE36BFF};

Color Rgba(std::uint32_t rgba) {
    return Color::FromRgba(rgba);
}

// Scales the three colour channels and keeps alpha: a factor of 0.7 leaves 70% of each. The factor
// should stay between 0 and 1.
Color Darker(const Color& c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

void DrawGround(Painter& p, float w, float h, const Palette& palette) {
    p.FillLinearGradient(0, 0, w, h, Rgba(palette.groundTop), Rgba(palette.groundBottom));
    // Scattered rocks; the pattern repeats as the ground scrolls.
    for (int i = 0; i < 24; ++i) {
        // Keeping the fractional part of a fixed multiple spreads the rocks without random
        // numbers, so each repaint puts them in the same places. Rock 3, for example, has 3 *
        // 0.383 = 1.149 and lands at 0.149 of the width.
        const float x = std::fmod(static_cast<float>(i) * 0.383f, 1.0f) * w;
        const float y = std::fmod(static_cast<float>(i) * 0.618f, 1.0f) * h;
        p.FillEllipse(x, y, w * 0.018f, h * 0.03f, Darker(Rgba(palette.groundTop), 0.7f));
    }
}

void DrawGlobe(Painter& p, float w, float h, const Palette& palette) {
    const Color globe = Rgba(palette.globe);
    // The bright centre sits up and left of the middle, and the colour falls to 45% of its
    // strength, which gives the disc a rounded look. The two patches come after it or they would
    // be hidden.
    p.FillRadialGradient(w * 0.42f, h * 0.4f, w * 0.5f, h * 0.5f, globe, Darker(globe, 0.45f));
    p.FillEllipse(w * 0.62f, h * 0.6f, w * 0.1f, h * 0.08f, Darker(globe, 0.7f));
    p.FillEllipse(w * 0.35f, h * 0.7f, w * 0.06f, h * 0.05f, Darker(globe, 0.75f));
}

void DrawGem(Painter& p, float w, float h, const Color& colour) {
    const std::vector<PaintPoint> gem{
        {w * 0.5f, h * 0.05f}, {w * 0.92f, h * 0.4f}, {w * 0.5f, h * 0.95f}, {w * 0.08f, h * 0.4f}};
    p.FillPolygon(gem, colour);
    // The highlight shares the gem's top point and stops at half height. At 35% white it lets the
    // mineral's colour show through, so it must be painted after the body.
    const std::vector<PaintPoint> shine{
        {w * 0.5f, h * 0.05f}, {w * 0.7f, h * 0.4f}, {w * 0.5f, h * 0.5f}, {w * 0.3f, h * 0.4f}};
    p.FillPolygon(shine, Color{1.0f, 1.0f, 1.0f, 0.35f});
}

void DrawStar(Painter& p, float w, float h) {
    std::vector<PaintPoint> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, start straight up and alternate between the outer radius
        // 0.5 and the inner 0.22. Point 0 lands at 0.05 of the height. The centre is at 0.55
        // because the lowest tips reach down just 0.405, to about 0.955, so the margins above and
        // below nearly match.
        const float angle =
            -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? 0.5f : 0.22f;
        star.push_back({w * 0.5f + std::cos(angle) * w * r, h * 0.55f + std::sin(angle) * h * r});
    }
    p.FillPolygon(star, Rgba(0xF8E45AFF));
}

void DrawPanelPart(Painter& p, float w, float h, std::uint32_t body, std::uint32_t trim) {
    // The corner radius follows the shorter side, so a 100 by 40 panel gets 6 and long, thin parts
    // keep modest corners.
    p.FillRoundedRect(0, 0, w, h, std::min(w, h) * 0.15f, Rgba(body));
    p.FillRect(w * 0.08f, h * 0.12f, w * 0.84f, h * 0.12f, Rgba(trim));
    p.FillRect(w * 0.08f, h * 0.76f, w * 0.84f, h * 0.08f, Darker(Rgba(body), 0.7f));
}

void DrawBuilding(Painter& p, float w, float h, std::uint32_t wall, std::uint32_t roof) {
    p.FillRect(0, h * 0.3f, w, h * 0.7f, Rgba(wall));
    // The roof reaches down to 0.32 while the wall starts at 0.3; the overlap keeps a gap from
    // showing between them.
    p.FillPolygon({{0, h * 0.32f}, {w * 0.5f, 0}, {w, h * 0.32f}}, Rgba(roof));
    for (int i = 0; i < 3; ++i) {
        // Windows start at 0.12, 0.42 and 0.72 of the width and are 0.16 wide, so the last ends at
        // 0.88 and both side margins are 0.12. The door below lines up with the middle one.
        p.FillRect(w * (0.12f + 0.3f * static_cast<float>(i)), h * 0.45f, w * 0.16f, h * 0.16f,
                   Rgba(0xF2D27AFF));
    }
    p.FillRect(w * 0.42f, h * 0.7f, w * 0.16f, h * 0.3f, Darker(Rgba(wall), 0.6f));
}

} // namespace

namespace MainSceneSprites {

void Register(platform::SpriteRegistry& sprites) {
    for (int planet = 0; planet < PLANET_CNT; ++planet) {
        // The painters capture this palette by value, because the local is gone by the time a
        // stored painter runs after the loop.
        const Palette palette = PALETTES[planet];
        const std::string n = std::to_string(planet);
        sprites.Register("scroll/" + n,
                         [palette](Painter& p, float w, float h) { DrawGround(p, w, h, palette); });
        // The same fade for each planet, from clear to 45% black, registered per planet so the
        // name can be built from the planet number like the others.
        sprites.Register("shadow/" + n, [](Painter& p, float w, float h) {
            p.FillLinearGradient(0, 0, w, h, Color{0, 0, 0, 0}, Color{0, 0, 0, 0.45f});
        });
        sprites.Register("light/" + n, [palette](Painter& p, float w, float h) {
            p.FillLinearGradient(0, 0, w, h, Rgba(palette.skyTop), Rgba(palette.skyBottom));
        });
        sprites.Register("planet/" + n,
                         [palette](Painter& p, float w, float h) { DrawGlobe(p, w, h, palette); });
    }
    for (int kind = 0; kind < MINERAL_CNT; ++kind) {
        const Color colour = Rgba(GEMS[kind]);
        sprites.Register(ShopListBuilder::MineralSprite(kind),
                         [colour](Painter& p, float w, float h) { DrawGem(p, w, h, colour); });
    }
    sprites.Register("icon/gold", [](Painter& p, float w, float h) {
        p.FillEllipse(w / 2, h / 2, w * 0.45f, h * 0.45f, Rgba(0xE8B93AFF));
        p.FillEllipse(w / 2, h / 2, w * 0.3f, h * 0.3f, Rgba(0xF5D66BFF));
    });
    sprites.Register("icon/star", DrawStar);
    sprites.Register("icon/lock", [](Painter& p, float w, float h) {
        // The ring spans 0.15 to 0.65 of the height, and the body painted next covers it from 0.45
        // down, which leaves just the shackle's arch visible.
        p.StrokeEllipse(w / 2, h * 0.4f, w * 0.25f, h * 0.25f, w * 0.1f, Rgba(0xF0F0F0FF));
        p.FillRoundedRect(w * 0.15f, h * 0.45f, w * 0.7f, h * 0.5f, w * 0.1f, Rgba(0xC04040FF));
    });
    sprites.Register("icon/ship", [](Painter& p, float w, float h) {
        // The third point, at 0.75 of the height between two bottom corners, cuts the notch in the
        // tail.
        p.FillPolygon({{w * 0.5f, 0}, {w, h}, {w * 0.5f, h * 0.75f}, {0, h}}, Rgba(0xE8B93AFF));
    });
    sprites.Register("station", [](Painter& p, float w, float h) {
        DrawPanelPart(p, w, h, 0x6B7A90FF, 0x9FB4CCFF);
        for (int i = 0; i < 6; ++i) {
            // Six lights, centred from 0.12 to 0.87 of the width in steps of 0.15, painted over
            // the finished panel.
            p.FillEllipse(w * (0.12f + 0.15f * static_cast<float>(i)), h * 0.5f, w * 0.03f, h * 0.12f,
                          Rgba(0x9EE6FFFF));
        }
    });
    sprites.Register("engine",
                     [](Painter& p, float w, float h) { DrawPanelPart(p, w, h, 0x8A6D4BFF, 0xC09060FF); });
    sprites.Register("power", [](Painter& p, float w, float h) {
        DrawPanelPart(p, w, h, 0x5E7C9AFF, 0x8FB0D0FF);
        p.FillEllipse(w / 2, h * 0.5f, w * 0.14f, h * 0.16f, Rgba(0x9EE6FFFF));
    });
    sprites.Register("pipe", [](Painter& p, float w, float h) {
        p.FillLinearGradient(0, 0, w, h, Rgba(0x9AA4B0FF), Rgba(0x6A7480FF), false);
    });
    sprites.Register("drill", [](Painter& p, float w, float h) {
        p.FillPolygon({{0, h * 0.2f}, {w, h * 0.2f}, {w * 0.5f, h}}, Rgba(0xC8C8D0FF));
        // The collar reaches down to 0.25 and the cone starts at 0.2, so the two overlap and read
        // as one piece.
        p.FillRect(w * 0.2f, 0, w * 0.6f, h * 0.25f, Rgba(0x8A8A96FF));
    });
    sprites.Register("stone", [](Painter& p, float w, float h) {
        p.FillEllipse(w / 2, h / 2, w * 0.5f, h * 0.5f, Rgba(0x5A4A3AFF));
        p.FillEllipse(w * 0.35f, h * 0.4f, w * 0.12f, h * 0.18f, Rgba(0x7A6A5AFF));
    });
    sprites.Register("factory",
                     [](Painter& p, float w, float h) { DrawBuilding(p, w, h, 0x5A6E5AFF, 0x3A4E3AFF); });
    sprites.Register("cargo",
                     [](Painter& p, float w, float h) { DrawBuilding(p, w, h, 0x6E5A4AFF, 0x4E3A2AFF); });
    sprites.Register("digbox", [](Painter& p, float w, float h) {
        p.FillRoundedRect(0, 0, w, h, h * 0.4f, Rgba(0x2A1E12FF));
    });
}

} // namespace MainSceneSprites
