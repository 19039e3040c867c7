/*
 * Paints the backdrops and registers them: four pictures per planet, whose lambdas carry the
 * planet index, and three that are the same everywhere. The planet drawers take their colours from
 * PlanetPalette, so a change there recolours sky, ground, shadow and globe together. Whatever
 * looks random comes from Scatter, which depends only on its two arguments, so a picture drawn
 * again looks the same. Each drawer paints from back to front.
 */
#include "app/art/SceneryArt.h"

#include <algorithm>
#include <cmath>

#include "app/art/ArtShapes.h"
#include "app/art/PlanetPalette.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;

// A fixed scatter in 0..1, so the same star field and pebbles are drawn every time.
float Scatter(int i, int salt) {
    // Unsigned arithmetic wraps by definition, so the mix is well defined for large i. The
    // multiplications bind before the xor. For i = 0 and salt 1, h is 40503, h >> 8 is 158 and the
    // result is 0.158; the largest result is 0.999. The salt gives one item several separate
    // values, such as x, y and size, and changing a salt moves what is drawn with it.
    const unsigned h = static_cast<unsigned>(i) * 2654435761u ^ static_cast<unsigned>(salt) * 40503u;
    return static_cast<float>((h >> 8) % 1000u) / 1000.0f;
}

void DrawStars(Painter& p, float w, float h, int count, float alpha) {
    for (int i = 0; i < count; ++i) {
        // Sizes follow the box: world sprites get boxes in world units, not pixels.
        const float r = std::max(w, h) * (0.0005f + Scatter(i, 7) * 0.0012f);
        // Position and brightness use their own salts. Star i keeps its relative place whatever
        // the count, so a longer field only adds stars.
        p.FillEllipse(Scatter(i, 1) * w, Scatter(i, 2) * h, r, r,
                      Color{1.0f, 1.0f, 0.95f, alpha * Scatter(i, 3)});
    }
}

void DrawSky(Painter& p, float w, float h, int planet) {
    const PlanetPalette& pal = PlanetPalette::Of(planet);
    p.FillLinearGradient(0, 0, w, h, pal.skyTop, pal.skyBottom);
    // The reduced height keeps the stars in the upper 80 percent of the sky.
    DrawStars(p, w, h * 0.8f, 60, 0.9f);
    // A faint nebula in the planet's accent.
    p.FillRadialGradient(w * 0.25f, h * 0.4f, w * 0.25f, h * 0.5f, ArtShapes::WithAlpha(pal.accent, 0.18f),
                         ArtShapes::WithAlpha(pal.accent, 0.0f));
}

// The ground tiles vertically (its texture offset scrolls it), so the top and bottom rows
// of strata match.
void DrawGround(Painter& p, float w, float h, int planet) {
    const PlanetPalette& pal = PlanetPalette::Of(planet);
    p.FillLinearGradient(0, 0, w, h * 0.5f, pal.groundTop, pal.groundBottom);
    // Mirrors the gradient above, so that the tile starts and ends in groundTop and no step shows
    // where it repeats.
    p.FillLinearGradient(0, h * 0.5f, w, h * 0.5f, pal.groundBottom, pal.groundTop);
    for (int band = 0; band < 6; ++band) {
        // The half step keeps the spacing even across the seam: the bands lie at 1/12, 3/12 and so
        // on to 11/12 of the height, so the last of one tile and the first of the next are also
        // 1/6 apart.
        const float y = h * (band + 0.5f) / 6.0f;
        p.StrokeLine({0, y}, {w, y + h * 0.01f}, h * 0.006f, ArtShapes::Shade(pal.groundBottom, -0.3f));
    }
    for (int i = 0; i < 70; ++i) {
        const float rx = w * (0.004f + Scatter(i, 11) * 0.012f);
        // Flattened to 0.7 of the width radius; the alpha runs from 0.35 to just under 0.75, so
        // the strata show through.
        p.FillEllipse(Scatter(i, 12) * w, Scatter(i, 13) * h, rx, rx * 0.7f,
                      ArtShapes::WithAlpha(pal.rock, 0.35f + Scatter(i, 14) * 0.4f));
    }
}

void DrawShadow(Painter& p, float w, float h, int planet) {
    const PlanetPalette& pal = PlanetPalette::Of(planet);
    p.FillLinearGradient(0, 0, w, h * 0.25f, Color{0, 0, 0, 0.0f}, Color{0, 0, 0, 0.45f});
    // Begins with the same black at 0.45 that ends the strip above, so the two gradients join
    // without a line.
    p.FillLinearGradient(0, h * 0.25f, w, h * 0.75f, Color{0, 0, 0, 0.45f},
                         ArtShapes::WithAlpha(pal.skyTop, 0.9f));
}

void DrawPlanet(Painter& p, float w, float h, int planet) {
    const PlanetPalette& pal = PlanetPalette::Of(planet);
    const float cx = w / 2, cy = h / 2;
    p.FillRadialGradient(cx, cy, w * 0.5f, h * 0.5f, ArtShapes::WithAlpha(pal.accent, 0.35f),
                         ArtShapes::WithAlpha(pal.accent, 0.0f));
    // The light centre is shifted up and left, which makes the globe look lit from that side.
    p.FillRadialGradient(cx - w * 0.1f, cy - h * 0.1f, w * 0.4f, h * 0.4f, ArtShapes::Shade(pal.accent, 0.3f),
                         pal.groundBottom);
    // Each planet keeps one mark of its own: bands, craters or a ring.
    switch (planet % 5) {
    case 0:
        p.FillEllipse(cx + w * 0.1f, cy + h * 0.08f, w * 0.07f, h * 0.06f, ArtShapes::Shade(pal.rock, -0.3f));
        p.FillEllipse(cx - w * 0.12f, cy - h * 0.1f, w * 0.05f, h * 0.04f, ArtShapes::Shade(pal.rock, -0.3f));
        break;
    case 1:
        p.StrokeLine({cx - w * 0.36f, cy}, {cx + w * 0.36f, cy}, h * 0.04f,
                     ArtShapes::Shade(pal.accent, -0.5f));
        break;
    case 2:
        p.FillEllipse(cx - w * 0.05f, cy + h * 0.1f, w * 0.16f, h * 0.1f, ArtShapes::Shade(pal.rock, 0.1f));
        break;
    case 3:
        p.FillEllipse(cx + w * 0.08f, cy - h * 0.05f, w * 0.14f, h * 0.12f, ArtShapes::Shade(pal.rock, 0.2f));
        p.FillEllipse(cx - w * 0.15f, cy + h * 0.14f, w * 0.1f, h * 0.06f, ArtShapes::Shade(pal.rock, 0.2f));
        break;
    // Takes the fifth planet. Its ring has a radius of 0.48w against the globe's 0.4w.
    default:
        p.StrokeEllipse(cx, cy, w * 0.48f, h * 0.12f, h * 0.025f, ArtShapes::Shade(pal.accent, 0.2f));
        break;
    }
}

void DrawSpaceBack(Painter& p, float w, float h) {
    p.FillRoundedRect(0, 0, w, h, w * 0.1f, Color::FromRgba(0x0A0E1CFF));
    DrawStars(p, w, h, 18, 0.8f);
    p.StrokePolyline(
        {{w * 0.05f, h * 0.05f}, {w * 0.95f, h * 0.05f}, {w * 0.95f, h * 0.95f}, {w * 0.05f, h * 0.95f}},
        w * 0.02f, Color::FromRgba(0x3A4A70FF), true);
}

// The jump between planets: star streaks rushing out of a bright centre, longer the further
// out they are, in blues and violets over deep space.
void DrawWarp(Painter& p, float w, float h) {
    p.FillRect(0, 0, w, h, Color::FromRgba(0x03040CFF));
    // The outer colour is the backdrop's own with zero alpha, so the glow fades out without an
    // edge.
    p.FillRadialGradient(w / 2, h / 2, w * 0.5f, h * 0.5f, Color::FromRgba(0x1A2460FF),
                         Color::FromRgba(0x03040C00));
    const float cx = w / 2;
    const float cy = h / 2;
    // Half the diagonal: the distance from the centre to a corner, the furthest a streak could go.
    const float reach = std::hypot(w, h) / 2;
    for (int i = 0; i < 140; ++i) {
        const float angle = Scatter(i, 21) * 6.2831853f;
        const float from = reach * (0.08f + 0.75f * Scatter(i, 22));
        // The length is a share of the starting distance, 15 to 65 percent of it, so outer streaks
        // are longer. The cap never falls below the start, which stays under 0.83 of reach.
        const float to = std::min(from * (1.15f + 0.5f * Scatter(i, 23)), reach * 0.98f);
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        // Kept inside the box: the streak stops where it would leave it.
        const float limit = std::min(dx != 0.0f ? (dx > 0 ? (w - cx) / dx : -cx / dx) : reach,
                                     dy != 0.0f ? (dy > 0 ? (h - cy) / dy : -cy / dy) : reach);
        // The limit is the distance to the nearer box edge along this direction; an axis with no
        // movement gives reach instead of a division by zero. In a 100 by 100 box at angle 0 the
        // limit is 50: a streak from 40 to 60 is cut at 50, and one starting at 55 is skipped.
        // Fewer than 140 streaks may therefore appear.
        if (from >= limit) {
            continue;
        }
        // One streak in three is violet, the others blue.
        const bool isViolet = i % 3 == 0;
        const Color streak{isViolet ? 0.8f : 0.6f, isViolet ? 0.6f : 0.85f, 1.0f,
                           0.35f + 0.6f * Scatter(i, 24)};
        p.StrokeLine({cx + dx * from, cy + dy * from},
                     {cx + dx * std::min(to, limit), cy + dy * std::min(to, limit)},
                     std::min(w, h) * (0.003f + 0.004f * Scatter(i, 25)), streak);
    }
    // Painted last, so the bright centre covers the inner ends of the streaks.
    p.FillRadialGradient(cx, cy, w * 0.16f, h * 0.22f, Color{0.9f, 0.95f, 1.0f, 0.9f},
                         Color{0.5f, 0.6f, 1.0f, 0.0f});
}

// A dark shaft with lit edges and loose grit; it takes the ground's colour through the tint.
void DrawDigbox(Painter& p, float w, float h) {
    p.FillRoundedRect(0, 0, w, h, h * 0.3f, Color::FromRgba(0x141010E0));
    p.FillLinearGradient(w * 0.04f, h * 0.15f, w * 0.92f, h * 0.7f, Color::FromRgba(0x2A2220FF),
                         Color::FromRgba(0x0A0808FF));
    for (int i = 0; i < 12; ++i) {
        // Both radii come from the height, so a wide shaft does not stretch the grains. Their
        // centres stay between 0.2h and 0.8h, within the inner panel.
        p.FillEllipse(w * Scatter(i, 31), h * (0.2f + 0.6f * Scatter(i, 32)), h * 0.08f, h * 0.06f,
                      Color{0.6f, 0.55f, 0.5f, 0.6f});
    }
}

} // namespace

void SceneryArt::Register(platform::SpriteRegistry& sprites) {
    // The lambdas take the index by value because it is gone once the loop ends.
    for (int planet = 0; planet < SpriteIds::PLANET_CNT; ++planet) {
        sprites.Register(SpriteIds::Sky(planet),
                         [planet](Painter& p, float w, float h) { DrawSky(p, w, h, planet); });
        sprites.Register(SpriteIds::Ground(planet),
                         [planet](Painter& p, float w, float h) { DrawGround(p, w, h, planet); });
        sprites.Register(SpriteIds::Shadow(planet),
                         [planet](Painter& p, float w, float h) { DrawShadow(p, w, h, planet); });
        sprites.Register(SpriteIds::Planet(planet),
                         [planet](Painter& p, float w, float h) { DrawPlanet(p, w, h, planet); });
    }
    sprites.Register(SpriteIds::SPACE_BACK, &DrawSpaceBack);
    sprites.Register(SpriteIds::WARP, &DrawWarp);
    sprites.Register(SpriteIds::DIGBOX, &DrawDigbox);
}
