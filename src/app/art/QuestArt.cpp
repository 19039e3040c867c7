/*
 * Paints the quest board's icons from plain shapes and registers each under its sprite id.
 * Coordinates are fractions of the box handed to the drawer, so an icon fits whatever size it is
 * shown at. Later shapes cover earlier ones, so the order of calls within a drawer is part of the
 * picture. The reward label is the one drawer with an extra argument, its ribbon width, which
 * Register fixes in a small lambda per label.
 */
#include "app/art/QuestArt.h"

#include "app/art/ArtShapes.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;

// A medal on two ribbon tails: the mark of a quest whose reward is waiting.
void DrawEmblem(Painter& p, float w, float h) {
    const Color ribbon = Color::FromRgba(0xD8453AFF);
    // The tails come first because the medal must hide their upper ends: they start at 0.5h to
    // 0.58h, and the disc reaches down to 0.76h.
    p.FillPolygon({{w * 0.3f, h * 0.5f},
                   {w * 0.46f, h * 0.58f},
                   {w * 0.36f, h * 0.98f},
                   {w * 0.26f, h * 0.86f},
                   {w * 0.16f, h * 0.92f}},
                  ribbon);
    // The mirror image of the first tail, each x being 1 minus its partner, in a darker shade to
    // set the two apart.
    p.FillPolygon({{w * 0.7f, h * 0.5f},
                   {w * 0.84f, h * 0.92f},
                   {w * 0.74f, h * 0.86f},
                   {w * 0.64f, h * 0.98f},
                   {w * 0.54f, h * 0.58f}},
                  ArtShapes::Shade(ribbon, -0.2f));
    const Color gold = Color::FromRgba(0xF2C23AFF);
    p.FillEllipse(w * 0.5f, h * 0.4f, w * 0.36f, h * 0.36f, ArtShapes::Shade(gold, -0.35f));
    // Smaller than the dark disc and shifted up and left, so the disc shows as a shaded rim at the
    // lower right.
    p.FillRadialGradient(w * 0.46f, h * 0.36f, w * 0.32f, h * 0.32f, ArtShapes::Shade(gold, 0.5f), gold);
    p.FillPolygon(ArtShapes::Star(w * 0.5f, h * 0.41f, w * 0.2f, h * 0.2f, 5, 0.45f),
                  Color::FromRgba(0xFFF6D0FF));
}

// A ribbon banner under the reward caption; the Korean word is short, so its ribbon is too.
void DrawRewardLabel(Painter& p, float w, float h, float share) {
    const Color ribbon = Color::FromRgba(0x3C8D5AFF);
    // `share` is the band's part of the width, centred: 0.6 puts x0 at 0.2w and x1 at 0.8w. The
    // tails reach 0.08w further out on each side, so a share above 0.84 would push them out of the
    // box.
    const float x0 = w * (1 - share) / 2;
    const float x1 = w - x0;
    const float tail = w * 0.08f;
    // The last point cuts a notch into the outer edge, with its tip at the band's end. The inner
    // half of the tail lies behind the band and shows only below it.
    p.FillPolygon({{x0 - tail, h * 0.3f},
                   {x0 + tail, h * 0.3f},
                   {x0 + tail, h * 0.95f},
                   {x0 - tail, h * 0.95f},
                   {x0, h * 0.62f}},
                  ArtShapes::Shade(ribbon, -0.35f));
    p.FillPolygon({{x1 - tail, h * 0.3f},
                   {x1 + tail, h * 0.3f},
                   {x1, h * 0.62f},
                   {x1 + tail, h * 0.95f},
                   {x1 - tail, h * 0.95f}},
                  ArtShapes::Shade(ribbon, -0.35f));
    // Drawn after both tails so that it lies in front of them; it ends at 0.8h while they hang to
    // 0.95h.
    p.FillRoundedRect(x0, h * 0.05f, x1 - x0, h * 0.75f, h * 0.12f, ribbon);
    p.FillRect(x0, h * 0.08f, x1 - x0, h * 0.12f, ArtShapes::Shade(ribbon, 0.3f));
}

void DrawCrown(Painter& p, float w, float h) {
    const Color gold = Color::FromRgba(0xF2C23AFF);
    // The outline runs along the three points and the two dips between them, then back along the
    // base.
    p.FillPolygon({{w * 0.08f, h * 0.3f},
                   {w * 0.3f, h * 0.55f},
                   {w * 0.5f, h * 0.12f},
                   {w * 0.7f, h * 0.55f},
                   {w * 0.92f, h * 0.3f},
                   {w * 0.84f, h * 0.85f},
                   {w * 0.16f, h * 0.85f}},
                  gold);
    p.FillRect(w * 0.16f, h * 0.74f, w * 0.68f, h * 0.11f, ArtShapes::Shade(gold, -0.3f));
    // The jewels sit under the two dips and the middle point; their lower edge at 0.71h clears the
    // dark band, which starts at 0.74h.
    for (const float x : {0.3f, 0.5f, 0.7f}) {
        p.FillEllipse(w * x, h * 0.66f, w * 0.05f, h * 0.05f, Color::FromRgba(0xD8453AFF));
    }
}

// A drill head pointing down into layered ground.
void DrawDepth(Painter& p, float w, float h) {
    // The two soil layers meet at 0.63h. They are painted before the drill, so the bit appears in
    // front of the ground it enters.
    p.FillRect(w * 0.05f, h * 0.45f, w * 0.9f, h * 0.18f, Color::FromRgba(0x8A6A4AFF));
    p.FillRect(w * 0.05f, h * 0.63f, w * 0.9f, h * 0.32f, Color::FromRgba(0x5A4232FF));
    p.FillRect(w * 0.42f, h * 0.05f, w * 0.16f, h * 0.4f, Color::FromRgba(0xB8C0CCFF));
    // Starts at 0.4h, a little above the shaft's lower end at 0.45h, so no gap shows between them;
    // the tip at 0.9h stays inside the lower layer.
    p.FillPolygon({{w * 0.28f, h * 0.4f}, {w * 0.72f, h * 0.4f}, {w * 0.5f, h * 0.9f}},
                  Color::FromRgba(0xE6EAF0FF));
    p.StrokeLine({w * 0.36f, h * 0.55f}, {w * 0.64f, h * 0.5f}, w * 0.04f, Color::FromRgba(0x8A94A4FF));
}

// A round flask with a star inside: the star refinery.
void DrawRefinery(Painter& p, float w, float h) {
    const Color glass = Color::FromRgba(0x8FD0F0FF);
    // The neck runs down to 0.36h, past the top of the bowl at 0.28h, so the bowl covers the join.
    p.FillRect(w * 0.4f, h * 0.06f, w * 0.2f, h * 0.3f, ArtShapes::Shade(glass, 0.3f));
    p.FillEllipse(w * 0.5f, h * 0.62f, w * 0.4f, h * 0.34f, glass);
    // The liquid spans 0.48h to 0.92h, inside the bowl's 0.28h to 0.96h, which leaves glass
    // visible all round.
    p.FillEllipse(w * 0.5f, h * 0.7f, w * 0.32f, h * 0.22f, Color::FromRgba(0x6A4AD0FF));
    p.FillPolygon(ArtShapes::Star(w * 0.5f, h * 0.64f, w * 0.16f, h * 0.16f, 5, 0.45f),
                  Color::FromRgba(0xFFE45AFF));
}

// A conical lab flask with a bubbling green brew.
void DrawLab(Painter& p, float w, float h) {
    const Color glass = Color::FromRgba(0xCFE8F4FF);
    p.FillRect(w * 0.4f, h * 0.06f, w * 0.2f, h * 0.3f, glass);
    p.FillPolygon(
        {{w * 0.4f, h * 0.34f}, {w * 0.6f, h * 0.34f}, {w * 0.9f, h * 0.92f}, {w * 0.1f, h * 0.92f}}, glass);
    // The sides keep just inside the slope of the glass: at 0.56h the glass edge is near 0.286w
    // and the brew starts at 0.3w.
    p.FillPolygon(
        {{w * 0.3f, h * 0.56f}, {w * 0.7f, h * 0.56f}, {w * 0.86f, h * 0.88f}, {w * 0.14f, h * 0.88f}},
        Color::FromRgba(0x5AD06AFF));
    p.FillEllipse(w * 0.42f, h * 0.7f, w * 0.06f, h * 0.06f, Color::FromRgba(0xB8F0C0FF));
    p.FillEllipse(w * 0.6f, h * 0.78f, w * 0.04f, h * 0.04f, Color::FromRgba(0xB8F0C0FF));
}

} // namespace

void QuestArt::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(SpriteIds::QUEST_EMBLEM, &DrawEmblem);
    // Label 0 gets the narrower ribbon, label 1 the wider one.
    sprites.Register(SpriteIds::QuestReward(0),
                     [](Painter& p, float w, float h) { DrawRewardLabel(p, w, h, 0.6f); });
    sprites.Register(SpriteIds::QuestReward(1),
                     [](Painter& p, float w, float h) { DrawRewardLabel(p, w, h, 0.8f); });
    sprites.Register(SpriteIds::QUEST_FINAL, &DrawCrown);
    sprites.Register(SpriteIds::QUEST_DEPTH, &DrawDepth);
    sprites.Register(SpriteIds::REFINERY, &DrawRefinery);
    sprites.Register(SpriteIds::QUEST_LAB, &DrawLab);
}
