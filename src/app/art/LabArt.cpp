/*
 * Paints the research lab pictures, the lab list's button faces and overlays, and the vault's
 * chest. DrawLab lays a coloured plate first and then adds a symbol chosen by lab number, mostly
 * put together from small helpers such as Coin, Gear and Crate. Register binds these drawers to
 * sprite ids, wrapping those that need a lab number or a colour in lambdas, because a registered
 * drawer receives just the painter and the box size. Later paint covers earlier paint, so the
 * order of calls within a drawer decides what lies in front.
 */
#include "app/art/LabArt.h"

#include <algorithm>
#include <vector>

#include "app/art/ArtShapes.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::PaintPoint;

const Color STEEL = Color::FromRgba(0xC8D2E0FF);
const Color DARK = Color::FromRgba(0x2A3448FF);
// The same value as the coin in IconArt.cpp; change both to keep the coins alike.
const Color GOLD = Color::FromRgba(0xF2C23AFF);
const Color ORANGE = Color::FromRgba(0xF08A3AFF);
const Color BLUE = Color::FromRgba(0x4A9AE8FF);
const Color GREEN = Color::FromRgba(0x5AC86AFF);

// A round plate every lab picture sits on, in the lab's own hue.
void Plate(Painter& p, float w, float h, const Color& hue) {
    // The lit disc is smaller than this dark one and shifted up and left, which leaves a dark rim
    // along the lower right.
    p.FillEllipse(w / 2, h / 2, w * 0.47f, h * 0.47f, ArtShapes::Shade(hue, -0.55f));
    p.FillRadialGradient(w * 0.45f, h * 0.42f, w * 0.44f, h * 0.44f, ArtShapes::Shade(hue, -0.1f),
                         ArtShapes::Shade(hue, -0.45f));
}

// Both radii come from r alone, so a coin keeps its slightly flattened shape even in a box that is
// not square. The dark copy below it extends to 1.02 r under the centre, against 0.9 r for the
// face, and shows as an edge.
void Coin(Painter& p, float cx, float cy, float r) {
    p.FillEllipse(cx, cy + r * 0.12f, r, r * 0.9f, ArtShapes::Shade(GOLD, -0.45f));
    p.FillEllipse(cx, cy, r, r * 0.9f, GOLD);
    p.StrokeEllipse(cx, cy, r * 0.65f, r * 0.58f, r * 0.12f, ArtShapes::Shade(GOLD, -0.3f));
}

// The teeth are the tips of an eight-pointed star. The hub is painted in DARK over the wheel, so
// it looks like a hole but does not let the plate show through.
void Gear(Painter& p, float cx, float cy, float r, const Color& c) {
    p.FillPolygon(ArtShapes::Star(cx, cy, r, r, 8, 0.78f), c);
    p.FillEllipse(cx, cy, r * 0.72f, r * 0.72f, c);
    p.FillEllipse(cx, cy, r * 0.3f, r * 0.3f, DARK);
}

// The corners are offsets from (cx, cy) and come in opposite pairs, so the bolt looks the same
// after half a turn. s scales it about that centre: at 0.8 it is 0.44 * 0.8, about 0.35 of the box
// height.
void Bolt(Painter& p, float w, float h, float cx, float cy, float s) {
    p.FillPolygon({{cx + w * 0.04f * s, cy - h * 0.22f * s},
                   {cx - w * 0.1f * s, cy + h * 0.03f * s},
                   {cx, cy + h * 0.03f * s},
                   {cx - w * 0.04f * s, cy + h * 0.22f * s},
                   {cx + w * 0.1f * s, cy - h * 0.03f * s},
                   {cx, cy - h * 0.03f * s}},
                  Color::FromRgba(0xFFE45AFF));
}

void DrillBit(Painter& p, float w, float h, const Color& c) {
    p.FillRect(w * 0.4f, h * 0.18f, w * 0.2f, h * 0.2f, STEEL);
    p.FillPolygon({{w * 0.3f, h * 0.38f}, {w * 0.7f, h * 0.38f}, {w * 0.5f, h * 0.84f}}, c);
    // The two grooves follow the narrowing cone, the upper one 0.26 of the width across and the
    // lower one 0.16. Reshaping the cone means moving their ends too.
    p.StrokeLine({w * 0.36f, h * 0.5f}, {w * 0.62f, h * 0.56f}, w * 0.03f, ArtShapes::Shade(c, -0.4f));
    p.StrokeLine({w * 0.41f, h * 0.64f}, {w * 0.57f, h * 0.68f}, w * 0.03f, ArtShapes::Shade(c, -0.4f));
}

// One side length serves both directions, so the crate stays square whatever the box. (x, y) is
// its upper left corner, not its centre.
void Crate(Painter& p, float x, float y, float s, const Color& c) {
    p.FillRect(x, y, s, s, c);
    p.StrokePolyline({{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}}, s * 0.08f, ArtShapes::Shade(c, -0.4f),
                     true);
    p.StrokeLine({x, y}, {x + s, y + s}, s * 0.06f, ArtShapes::Shade(c, -0.3f));
}

// One outline, starting at the lower left: two saw-tooth roofs, each a wall to 0.45 and a slope
// down to 0.55, then a chimney up to 0.3 and a low flat part on the right.
void Factory(Painter& p, float w, float h) {
    p.FillPolygon({{w * 0.2f, h * 0.75f},
                   {w * 0.2f, h * 0.45f},
                   {w * 0.38f, h * 0.55f},
                   {w * 0.38f, h * 0.45f},
                   {w * 0.56f, h * 0.55f},
                   {w * 0.56f, h * 0.3f},
                   {w * 0.68f, h * 0.3f},
                   {w * 0.68f, h * 0.55f},
                   {w * 0.8f, h * 0.55f},
                   {w * 0.8f, h * 0.75f}},
                  STEEL);
}

// A worker's helmet, with one dot per worker number.
void Worker(Painter& p, float w, float h, int number) {
    p.FillEllipse(w * 0.5f, h * 0.6f, w * 0.18f, h * 0.16f, Color::FromRgba(0xF0C8A0FF));
    // The helmet goes over the upper part of the face, and the brim after it hides the helmet's
    // lower half where they overlap.
    p.FillPolygon(ArtShapes::Regular(w * 0.5f, h * 0.44f, w * 0.24f, h * 0.18f, 16), ORANGE);
    p.FillRect(w * 0.22f, h * 0.44f, w * 0.56f, h * 0.06f, ArtShapes::Shade(ORANGE, -0.3f));
    for (int i = 0; i < number; ++i) {
        // Centres the row on the middle of the picture, with dots 0.1 of the width apart. Three
        // dots lie at 0.4, 0.5 and 0.6; two lie at 0.45 and 0.55.
        const float x = w * (0.5f + (static_cast<float>(i) - (number - 1) / 2.0f) * 0.1f);
        p.FillEllipse(x, h * 0.84f, w * 0.035f, h * 0.035f, Color{1, 1, 1, 1});
    }
}

// Hue of each lab's plate: the one-time unlocks blue, the money labs gold, the skills
// green, the events red, the stocks steel, the workers orange.
constexpr std::uint32_t HUES[SpriteIds::LAB_CNT] = {
    0xD05A5AFF, 0xD8A830FF, 0x4A7AD0FF, 0x4A7AD0FF, 0x4A7AD0FF, 0x4A7AD0FF, 0x4A7AD0FF,
    0x4AAA5AFF, 0x4AAA5AFF, 0x4AAA5AFF, 0xD8A830FF, 0xD05A5AFF, 0xD05A5AFF, 0x8090A8FF,
    0x8090A8FF, 0xE08A3AFF, 0xE08A3AFF, 0xE08A3AFF, 0xE08A3AFF, 0xE08A3AFF};

// The lab number picks both the hue and the symbol, so the order of HUES and the case numbers must
// agree. It must lie between 0 and LAB_CNT - 1, because HUES is read without a check.
void DrawLab(Painter& p, float w, float h, int lab) {
    Plate(p, w, h, Color::FromRgba(HUES[lab]));
    switch (lab) {
    case 0: // treasure radar
        p.StrokeEllipse(w / 2, h / 2, w * 0.3f, h * 0.3f, w * 0.03f, GREEN);
        p.StrokeEllipse(w / 2, h / 2, w * 0.16f, h * 0.16f, w * 0.03f, GREEN);
        // The sweep is partly transparent, so the rings under it stay visible.
        p.FillPolygon({{w / 2, h / 2}, {w * 0.8f, h * 0.38f}, {w * 0.76f, h * 0.26f}},
                      ArtShapes::WithAlpha(GREEN, 0.8f));
        p.FillEllipse(w * 0.34f, h * 0.62f, w * 0.05f, h * 0.05f, GOLD);
        break;
    case 1: // gold vault
        p.FillRoundedRect(w * 0.22f, h * 0.3f, w * 0.56f, h * 0.44f, w * 0.05f, STEEL);
        p.StrokeEllipse(w * 0.5f, h * 0.52f, w * 0.12f, h * 0.12f, w * 0.04f, DARK);
        Coin(p, w * 0.72f, h * 0.72f, w * 0.12f);
        break;
    case 2: { // rain stopper: an umbrella
        std::vector<PaintPoint> dome = ArtShapes::Regular(w * 0.5f, h * 0.5f, w * 0.3f, h * 0.26f, 24);
        // Removes corners 7 to 17 of 24, the lower part of the ellipse. Corners 0 to 6 and 18 to
        // 23 remain, and the edge from 6 to 18 becomes the flat underside.
        dome.erase(dome.begin() + 7, dome.begin() + 18);
        p.FillPolygon(dome, BLUE);
        p.StrokeLine({w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.78f}, w * 0.04f, STEEL);
        break;
    }
    case 3: // engine lab
        Gear(p, w * 0.5f, h * 0.46f, w * 0.24f, STEEL);
        p.FillPolygon({{w * 0.4f, h * 0.72f}, {w * 0.5f, h * 0.9f}, {w * 0.6f, h * 0.72f}}, ORANGE);
        break;
    case 4: // drill lab
        DrillBit(p, w, h, STEEL);
        break;
    case 5: // factory lab
        Factory(p, w, h);
        break;
    case 6: // cargo lab
        Crate(p, w * 0.28f, h * 0.3f, w * 0.44f, Color::FromRgba(0xC89A5AFF));
        break;
    case 7: // turbo drill
        DrillBit(p, w, h, STEEL);
        Bolt(p, w, h, w * 0.72f, h * 0.3f, 0.8f);
        break;
    case 8: // auto factory
        Gear(p, w * 0.4f, h * 0.45f, w * 0.18f, STEEL);
        Gear(p, w * 0.62f, h * 0.62f, w * 0.14f, STEEL);
        break;
    case 9: // cargo boost
        Crate(p, w * 0.24f, h * 0.4f, w * 0.34f, Color::FromRgba(0xC89A5AFF));
        // The arrow is a triangle with a bar under it, both meeting at 0.4 of the height and
        // centred on 0.72 of the width.
        p.FillPolygon({{w * 0.72f, h * 0.2f}, {w * 0.86f, h * 0.4f}, {w * 0.58f, h * 0.4f}}, GREEN);
        p.FillRect(w * 0.68f, h * 0.4f, w * 0.08f, h * 0.3f, GREEN);
        break;
    case 10: // trade office
        Coin(p, w * 0.4f, h * 0.56f, w * 0.16f);
        Coin(p, w * 0.58f, h * 0.44f, w * 0.16f);
        break;
    case 11: // cube finder: a magnifier over a cube
        p.FillPolygon(
            {{w * 0.3f, h * 0.6f}, {w * 0.5f, h * 0.5f}, {w * 0.5f, h * 0.8f}, {w * 0.3f, h * 0.7f}}, ORANGE);
        p.StrokeEllipse(w * 0.58f, h * 0.4f, w * 0.16f, h * 0.16f, w * 0.05f, STEEL);
        p.StrokeLine({w * 0.46f, h * 0.52f}, {w * 0.3f, h * 0.68f}, w * 0.06f, STEEL);
        break;
    case 12: // alert system: a bell
        p.FillPolygon({{w * 0.5f, h * 0.22f},
                       {w * 0.66f, h * 0.34f},
                       {w * 0.7f, h * 0.66f},
                       {w * 0.3f, h * 0.66f},
                       {w * 0.34f, h * 0.34f}},
                      GOLD);
        p.FillEllipse(w * 0.5f, h * 0.72f, w * 0.06f, h * 0.06f, GOLD);
        break;
    case 13: // repair kits: a wrench
        p.StrokeLine({w * 0.32f, h * 0.7f}, {w * 0.6f, h * 0.42f}, w * 0.08f, STEEL);
        p.StrokeEllipse(w * 0.64f, h * 0.36f, w * 0.1f, h * 0.1f, w * 0.06f, STEEL);
        break;
    case 14: // cannon shells
        p.FillRoundedRect(w * 0.42f, h * 0.36f, w * 0.16f, h * 0.4f, w * 0.02f, GOLD);
        // The tip is an ellipse as wide as the casing and centred on its top edge, so its upper
        // half stands out as a rounded nose.
        p.FillEllipse(w * 0.5f, h * 0.36f, w * 0.08f, h * 0.12f, STEEL);
        break;
    default: // the workers
        // Labs 15 to 19 become workers 1 to 5. A lab added after them would also land here, with
        // six dots, unless it gets a case of its own.
        Worker(p, w, h, lab - 14);
        break;
    }
}

void DrawButton(Painter& p, float w, float h, const Color& face) {
    const float r = std::min(w, h) * 0.16f;
    // The dark slab reaches the bottom of the box while the face stops at 0.93 of the height,
    // leaving a lip that makes the button look raised.
    p.FillRoundedRect(0, h * 0.05f, w, h * 0.95f, r, ArtShapes::Shade(face, -0.45f));
    p.FillRoundedRect(0, 0, w, h * 0.93f, r, face);
    // The highlight is inset by half a corner radius on each side. In a box of 200 by 100, r is 16
    // and the highlight runs from 8 to 192, clear of the box's sides.
    p.FillLinearGradient(r * 0.5f, h * 0.05f, w - r, h * 0.3f, ArtShapes::Shade(face, 0.3f), face);
}

// The shade over a locked lab, with its lock in the middle.
void DrawLocked(Painter& p, float w, float h) {
    const float r = std::min(w, h) * 0.16f;
    // Partly transparent black, so what is drawn beneath stays faintly visible.
    p.FillRoundedRect(0, 0, w, h, r, Color{0, 0, 0, 0.62f});
    ArtShapes::Padlock(p, w * 0.28f, h * 0.22f, w * 0.44f, h * 0.5f, Color::FromRgba(0xE8E8F0FF), DARK);
}

// Paints four bars along the edges and leaves the middle empty, so the selected item shows
// through. The thickness follows the shorter side: 7 in a box of 300 by 100.
void DrawSelect(Painter& p, float w, float h) {
    const float r = std::min(w, h) * 0.16f;
    const float t = std::min(w, h) * 0.07f;
    p.FillRoundedRect(0, 0, w, t, r * 0.3f, GOLD);
    p.FillRoundedRect(0, h - t, w, t, r * 0.3f, GOLD);
    p.FillRect(0, 0, t, h, GOLD);
    p.FillRect(w - t, 0, t, h, GOLD);
}

// The vault's button: a chest brimming with coins.
void DrawGoldSave(Painter& p, float w, float h) {
    // The chest comes before the coins so that they overlap its upper edge; the band and the clasp
    // come last and lie across its front.
    p.FillRoundedRect(w * 0.12f, h * 0.42f, w * 0.76f, h * 0.46f, w * 0.06f, Color::FromRgba(0x8A5A2AFF));
    Coin(p, w * 0.34f, h * 0.38f, w * 0.14f);
    Coin(p, w * 0.62f, h * 0.34f, w * 0.14f);
    Coin(p, w * 0.48f, h * 0.26f, w * 0.14f);
    p.FillRect(w * 0.12f, h * 0.54f, w * 0.76f, h * 0.06f, GOLD);
    p.FillRoundedRect(w * 0.44f, h * 0.5f, w * 0.12f, h * 0.14f, w * 0.02f, GOLD);
}

} // namespace

void LabArt::Register(platform::SpriteRegistry& sprites) {
    for (int lab = 0; lab < SpriteIds::LAB_CNT; ++lab) {
        sprites.Register(SpriteIds::Lab(lab), [lab](Painter& p, float w, float h) { DrawLab(p, w, h, lab); });
    }
    for (int lab = 0; lab < SpriteIds::LAB_CNT; ++lab) {
        // Each lab has a locked id of its own, but they share one drawing, as the shade does not
        // depend on the lab.
        sprites.Register(SpriteIds::LabLocked(lab), &DrawLocked);
    }
    // The three button states differ only in the face colour, from which DrawButton derives the
    // lip and the highlight.
    sprites.Register(SpriteIds::LAB_BTN_ROCK,
                     [](Painter& p, float w, float h) { DrawButton(p, w, h, Color::FromRgba(0x4A5060FF)); });
    sprites.Register(SpriteIds::LAB_BTN_OPEN,
                     [](Painter& p, float w, float h) { DrawButton(p, w, h, Color::FromRgba(0x3A6EA5FF)); });
    sprites.Register(SpriteIds::LAB_BTN_COMPLETE,
                     [](Painter& p, float w, float h) { DrawButton(p, w, h, Color::FromRgba(0x3F9B5AFF)); });
    sprites.Register(SpriteIds::LAB_SELECT, &DrawSelect);
    sprites.Register(SpriteIds::GOLD_SAVE, &DrawGoldSave);
}
