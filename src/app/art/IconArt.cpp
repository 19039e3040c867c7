/*
 * Draws the mineral icons and the small interface icons as shapes measured in fractions of the box
 * they are given. Register binds a drawer to each sprite id. A mineral's drawer looks up its
 * outline kind in one table, has OutlineOf turn that into points, looks up its colour in a second
 * table and passes both to ArtShapes::Gem. The two tables share the mineral number as index, so
 * moving an entry in one alone changes which shape goes with which colour.
 */
#include "app/art/IconArt.h"

#include <array>
#include <vector>

#include "app/art/ArtShapes.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::PaintPoint;
using Outline = IconArt::Outline;

// Indexed by mineral number. An entry used twice would break the rule that no two minerals share
// an outline.
constexpr std::array<Outline, SpriteIds::MINERAL_CNT> OUTLINES = {
    Outline::Circle,  Outline::Triangle, Outline::Square,  Outline::Diamond, Outline::Pentagon,
    Outline::Hexagon, Outline::Octagon,  Outline::Star5,   Outline::Star4,   Outline::Star6,
    Outline::Cross,   Outline::Drop,     Outline::Shield,  Outline::Kite,    Outline::Trapezoid,
    Outline::Chevron, Outline::Heptagon, Outline::Crescent};

// Hues spread round the wheel, with light and dark neighbours alternating.
constexpr std::array<std::uint32_t, SpriteIds::MINERAL_CNT> COLOURS = {
    0x8C8C94FF, 0xC0703AFF, 0xD9D9E0FF, 0x3A6ED8FF, 0x48B04AFF, 0xE0C040FF,
    0x8A4AD0FF, 0xE04848FF, 0x40C8D8FF, 0xF08CC8FF, 0x6A4A2AFF, 0x2AA888FF,
    0xF0A030FF, 0x1E2E70FF, 0xA8E050FF, 0xB02870FF, 0xF6F0B0FF, 0x50E0A8FF};

// Returns the corners in drawing order around the shape, without repeating the first at the end,
// because Gem closes the outline itself.
std::vector<PaintPoint> OutlineOf(Outline outline, float w, float h) {
    // Radii of 0.42 leave a margin of 0.08 of the box on each side, which gives room for the
    // outline stroke and for the shapes enlarged by 1.1.
    const float cx = w / 2, cy = h / 2, rx = w * 0.42f, ry = h * 0.42f;
    switch (outline) {
    case Outline::Circle:
        return ArtShapes::Regular(cx, cy, rx, ry, 28);
    case Outline::Triangle:
        // A triangle reaches a full radius up but only half a radius down. Moved down by 0.15, it
        // spans from 0.95 ry above the centre to 0.70 ry below, which looks better centred.
        return ArtShapes::Regular(cx, cy + ry * 0.15f, rx * 1.1f, ry * 1.1f, 3);
    case Outline::Square:
        // An eighth of a turn puts the corners on the diagonals, so the sides lie level and
        // upright. Half a side is 1.1 * 0.707, about 0.78 of the radius.
        return ArtShapes::Regular(cx, cy, rx * 1.1f, ry * 1.1f, 4, 0.125f);
    case Outline::Diamond:
        return {{cx, cy - ry}, {cx + rx * 0.7f, cy}, {cx, cy + ry}, {cx - rx * 0.7f, cy}};
    case Outline::Pentagon:
        return ArtShapes::Regular(cx, cy, rx, ry, 5);
    case Outline::Hexagon:
        // Half a corner step, 30 degrees here, puts a flat side on top instead of a corner. The
        // octagon does the same with 1/16.
        return ArtShapes::Regular(cx, cy, rx, ry, 6, 1.0f / 12.0f);
    case Outline::Octagon:
        return ArtShapes::Regular(cx, cy, rx, ry, 8, 1.0f / 16.0f);
    case Outline::Star5:
        return ArtShapes::Star(cx, cy, rx * 1.1f, ry * 1.1f, 5, 0.45f);
    case Outline::Star4:
        return ArtShapes::Star(cx, cy, rx * 1.1f, ry * 1.1f, 4, 0.35f);
    case Outline::Star6:
        return ArtShapes::Star(cx, cy, rx, ry, 6, 0.6f);
    case Outline::Cross: {
        const float a = rx * 0.35f, b = ry * 0.35f;
        return {{cx - a, cy - ry}, {cx + a, cy - ry}, {cx + a, cy - b},  {cx + rx, cy - b},
                {cx + rx, cy + b}, {cx + a, cy + b},  {cx + a, cy + ry}, {cx - a, cy + ry},
                {cx - a, cy + b},  {cx - rx, cy + b}, {cx - rx, cy - b}, {cx - a, cy - b}};
    }
    case Outline::Drop: {
        std::vector<PaintPoint> drop = {{cx, cy - ry}};
        // Corners are 18 degrees apart, so 4 to 16 run from 72 to 288 degrees: down the right,
        // round the bottom and up the left. The tip is already the first point, and closing the
        // outline leads back to it.
        const std::vector<PaintPoint> round =
            ArtShapes::Regular(cx, cy + ry * 0.25f, rx * 0.75f, ry * 0.72f, 20);
        // The lower half of a circle, then the point on top.
        for (std::size_t i = 4; i <= 16; ++i) {
            drop.push_back(round[i]);
        }
        return drop;
    }
    case Outline::Shield:
        return {{cx - rx, cy - ry * 0.8f},        {cx, cy - ry}, {cx + rx, cy - ry * 0.8f},
                {cx + rx * 0.8f, cy + ry * 0.3f}, {cx, cy + ry}, {cx - rx * 0.8f, cy + ry * 0.3f}};
    case Outline::Kite:
        return {{cx, cy - ry},
                {cx + rx * 0.75f, cy - ry * 0.3f},
                {cx, cy + ry},
                {cx - rx * 0.75f, cy - ry * 0.3f}};
    case Outline::Trapezoid:
        return {{cx - rx * 0.55f, cy - ry * 0.7f},
                {cx + rx * 0.55f, cy - ry * 0.7f},
                {cx + rx, cy + ry * 0.7f},
                {cx - rx, cy + ry * 0.7f}};
    case Outline::Chevron:
        return {{cx - rx, cy - ry * 0.2f}, {cx, cy - ry},         {cx + rx, cy - ry * 0.2f},
                {cx + rx, cy + ry * 0.5f}, {cx, cy - ry * 0.25f}, {cx - rx, cy + ry * 0.5f}};
    case Outline::Heptagon:
        return ArtShapes::Regular(cx, cy, rx, ry, 7);
    case Outline::Crescent: {
        // An outer arc and an inner arc, offset, closing into a moon shape.
        std::vector<PaintPoint> moon;
        // With 24 corners, index 12 is the bottom, 18 the left and 0 the top, so both loops use
        // the left halves of their circles.
        const std::vector<PaintPoint> outer = ArtShapes::Regular(cx, cy, rx, ry, 24);
        const std::vector<PaintPoint> inner =
            ArtShapes::Regular(cx + rx * 0.45f, cy - ry * 0.1f, rx * 0.72f, ry * 0.78f, 24);
        for (int i = 0; i <= 12; ++i) {
            moon.push_back(outer[static_cast<std::size_t>((i + 12) % 24)]);
        }
        // The inner arc runs backwards, from top to bottom, so that it starts near where the outer
        // one ended. In the same direction as the outer arc, the outline would cross itself. The
        // inner circle's left edge lies at cx - 0.27 rx against cx - rx outside, so the moon is
        // thickest on the left and opens to the right.
        for (int i = 12; i >= 0; --i) {
            moon.push_back(inner[static_cast<std::size_t>((i + 12) % 24)]);
        }
        return moon;
    }
    }
    // Reached only by a value that is no named outline; the empty list has no points to draw.
    return {};
}

void DrawMineral(Painter& p, float w, float h, int mineral) {
    // The table is read without wrapping, so the number must lie between 0 and MINERAL_CNT - 1, as
    // the loop in Register ensures.
    ArtShapes::Gem(p, OutlineOf(OUTLINES[static_cast<std::size_t>(mineral)], w, h), w / 2, h / 2,
                   IconArt::MineralColor(mineral), w * 0.06f);
}

void DrawGold(Painter& p, float w, float h) {
    const Color gold = Color::FromRgba(0xF2C23AFF);
    // The dark disc sits lower than the bright one painted over it, and the part left showing at
    // the bottom and right reads as the coin's thickness.
    p.FillEllipse(w * 0.5f, h * 0.54f, w * 0.44f, h * 0.42f, ArtShapes::Shade(gold, -0.45f));
    p.FillRadialGradient(w * 0.45f, h * 0.45f, w * 0.42f, h * 0.4f, ArtShapes::Shade(gold, 0.45f), gold);
    p.StrokeEllipse(w * 0.5f, h * 0.5f, w * 0.3f, h * 0.28f, w * 0.05f, ArtShapes::Shade(gold, -0.3f));
    p.FillRect(w * 0.46f, h * 0.32f, w * 0.08f, h * 0.36f, ArtShapes::Shade(gold, -0.3f));
}

void DrawStar(Painter& p, float w, float h) {
    // The centre lies slightly low because the two bottom tips reach down only 0.81 of the radius.
    // The star then spans from 0.05 to about 0.92 of the height.
    ArtShapes::Gem(p, ArtShapes::Star(w / 2, h * 0.53f, w * 0.48f, h * 0.48f, 5, 0.45f), w / 2, h / 2,
                   Color::FromRgba(0xFFE45AFF), w * 0.05f);
}

void DrawCubeIcon(Painter& p, float w, float h) {
    const Color c = Color::FromRgba(0xE0923AFF);
    // Three faces meet at (0.5, 0.52): the top is lightened, the left keeps the plain colour and
    // the right is darkened, as if lit from the upper left. Moving that shared corner means
    // changing it in all three polygons.
    p.FillPolygon(
        {{w * 0.5f, h * 0.08f}, {w * 0.92f, h * 0.3f}, {w * 0.5f, h * 0.52f}, {w * 0.08f, h * 0.3f}},
        ArtShapes::Shade(c, 0.35f));
    p.FillPolygon(
        {{w * 0.08f, h * 0.3f}, {w * 0.5f, h * 0.52f}, {w * 0.5f, h * 0.95f}, {w * 0.08f, h * 0.72f}}, c);
    p.FillPolygon(
        {{w * 0.92f, h * 0.3f}, {w * 0.92f, h * 0.72f}, {w * 0.5f, h * 0.95f}, {w * 0.5f, h * 0.52f}},
        ArtShapes::Shade(c, -0.35f));
}

void DrawLock(Painter& p, float w, float h) {
    ArtShapes::Padlock(p, 0, 0, w, h, Color::FromRgba(0xE8E8F0FF), Color::FromRgba(0x30303AFF));
}

void DrawShip(Painter& p, float w, float h) {
    const Color hull = Color::FromRgba(0xF0C040FF);
    p.FillPolygon({{w * 0.5f, h * 0.05f}, {w * 0.8f, h * 0.7f}, {w * 0.5f, h * 0.58f}, {w * 0.2f, h * 0.7f}},
                  hull);
    p.FillPolygon({{w * 0.35f, h * 0.68f}, {w * 0.5f, h * 0.95f}, {w * 0.65f, h * 0.68f}},
                  Color::FromRgba(0xFF7A3AFF));
    p.FillEllipse(w * 0.5f, h * 0.38f, w * 0.08f, h * 0.08f, Color::FromRgba(0x4AA0FFFF));
}

void DrawCheck(Painter& p, float w, float h) {
    p.StrokePolyline({{w * 0.15f, h * 0.55f}, {w * 0.4f, h * 0.8f}, {w * 0.85f, h * 0.2f}}, w * 0.14f,
                     Color::FromRgba(0x5AE06AFF), false);
}

// The "!" mark that points at something new.
void DrawNotice(Painter& p, float w, float h) {
    p.FillEllipse(w / 2, h / 2, w * 0.46f, h * 0.46f, Color::FromRgba(0xE8413AFF));
    p.FillRoundedRect(w * 0.43f, h * 0.18f, w * 0.14f, h * 0.42f, w * 0.06f, Color{1, 1, 1, 1});
    p.FillEllipse(w * 0.5f, h * 0.74f, w * 0.08f, h * 0.08f, Color{1, 1, 1, 1});
}

// A cog for the settings button.
void DrawSettings(Painter& p, float w, float h) {
    const Color steel = Color::FromRgba(0xE6EAF0FF);
    // Eight tips with shallow dips, at 0.78 of the outer radius, read as teeth rather than as a
    // star.
    p.FillPolygon(ArtShapes::Star(w / 2, h / 2, w * 0.44f, h * 0.44f, 8, 0.78f), steel);
    p.FillEllipse(w / 2, h / 2, w * 0.32f, h * 0.32f, steel);
    p.FillEllipse(w / 2, h / 2, w * 0.13f, h * 0.13f, Color::FromRgba(0x2A3A5AFF));
}

} // namespace

// The double remainder wraps any number into the table, since % keeps the sign in C++. With 18
// minerals, 18 gives 0, and -1 gives -1, then 17.
IconArt::Outline IconArt::MineralOutline(int mineral) {
    return OUTLINES[static_cast<std::size_t>(((mineral % SpriteIds::MINERAL_CNT) + SpriteIds::MINERAL_CNT) %
                                             SpriteIds::MINERAL_CNT)];
}

// Wraps like MineralOutline, so both give the look of the same mineral for any number.
Color IconArt::MineralColor(int mineral) {
    return Color::FromRgba(COLOURS[static_cast<std::size_t>(
        ((mineral % SpriteIds::MINERAL_CNT) + SpriteIds::MINERAL_CNT) % SpriteIds::MINERAL_CNT)]);
}

void IconArt::Register(platform::SpriteRegistry& sprites) {
    for (int mineral = 0; mineral < SpriteIds::MINERAL_CNT; ++mineral) {
        // The number is captured by value, so each drawer keeps its own after the loop has moved
        // on.
        sprites.Register(SpriteIds::Mineral(mineral),
                         [mineral](Painter& p, float w, float h) { DrawMineral(p, w, h, mineral); });
    }
    sprites.Register(SpriteIds::GOLD, &DrawGold);
    sprites.Register(SpriteIds::STAR, &DrawStar);
    sprites.Register(SpriteIds::CUBE_ICON, &DrawCubeIcon);
    sprites.Register(SpriteIds::LOCK, &DrawLock);
    sprites.Register(SpriteIds::SHIP, &DrawShip);
    sprites.Register(SpriteIds::CHECK, &DrawCheck);
    sprites.Register(SpriteIds::NOTICE, &DrawNotice);
    sprites.Register(SpriteIds::SETTINGS, &DrawSettings);
}
