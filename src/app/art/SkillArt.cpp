/*
 * Paints the skill icons, the ready ring and the advert card, and registers them by id. The four
 * skill drawers start with Badge, which lays down the coloured disc, and then put their symbol on
 * top; calling it later would cover the symbol. The ready ring has no badge and leaves its middle
 * open, so that what lies under it stays visible. The drawers keep no state between calls.
 */
#include "app/art/SkillArt.h"

#include "app/art/ArtShapes.h"
#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;

// The round badge every skill icon sits on.
void Badge(Painter& p, float w, float h, const Color& color) {
    // The dark disc sits lower than the lit one and reaches 0.98h, so its lower edge shows as a
    // shadow.
    p.FillEllipse(w / 2, h * 0.53f, w * 0.47f, h * 0.45f, ArtShapes::Shade(color, -0.5f));
    p.FillRadialGradient(w * 0.45f, h * 0.42f, w * 0.46f, h * 0.44f, ArtShapes::Shade(color, 0.35f), color);
    p.StrokeEllipse(w / 2, h / 2, w * 0.44f, h * 0.44f, w * 0.04f, ArtShapes::Shade(color, 0.6f));
}

// A drill bit with a speed streak.
void DrawSkillDrill(Painter& p, float w, float h) {
    Badge(p, w, h, Color::FromRgba(0xD0562EFF));
    const Color steel = Color::FromRgba(0xECEFF4FF);
    p.FillPolygon({{w * 0.36f, h * 0.22f}, {w * 0.64f, h * 0.22f}, {w * 0.5f, h * 0.82f}}, steel);
    for (int i = 0; i < 3; ++i) {
        // The grooves step down by 0.14h and lose 0.03w at each end per step, following the bit's
        // taper: the first is 0.24w wide, the third 0.12w.
        const float y = h * (0.34f + 0.14f * float(i));
        p.StrokeLine({w * 0.38f + w * 0.03f * float(i), y}, {w * 0.62f - w * 0.03f * float(i), y + h * 0.06f},
                     w * 0.035f, Color::FromRgba(0x8A93A6FF));
    }
    p.StrokeLine({w * 0.18f, h * 0.3f}, {w * 0.3f, h * 0.3f}, w * 0.04f, steel);
    p.StrokeLine({w * 0.14f, h * 0.42f}, {w * 0.3f, h * 0.42f}, w * 0.04f, steel);
}

// A gear: the factory gathering faster.
void DrawSkillAuto(Painter& p, float w, float h) {
    Badge(p, w, h, Color::FromRgba(0x3C9A52FF));
    const Color steel = Color::FromRgba(0xECEFF4FF);
    // Eight points with an inner radius of 0.75 look like short, blunt teeth.
    p.FillPolygon(ArtShapes::Star(w / 2, h / 2, w * 0.3f, h * 0.3f, 8, 0.75f), steel);
    // A dark green close to the badge's, so the hub looks like a hole through the gear.
    p.FillEllipse(w / 2, h / 2, w * 0.1f, h * 0.1f, Color::FromRgba(0x2B6A3AFF));
}

// A stacked crate: the cargo doubled.
void DrawSkillCargo(Painter& p, float w, float h) {
    Badge(p, w, h, Color::FromRgba(0x3A6EC5FF));
    const Color wood = Color::FromRgba(0xD9A35AFF);
    const Color dark = ArtShapes::Shade(wood, -0.4f);
    // The top edges of the two crates: each is 0.24h high, so the upper one ends at 0.48h, just
    // above the lower one at 0.5h.
    for (const float y : {0.24f, 0.5f}) {
        p.FillRect(w * 0.3f, h * y, w * 0.4f, h * 0.24f, wood);
        p.StrokePolyline(
            {{w * 0.3f, h * y}, {w * 0.7f, h * y}, {w * 0.7f, h * (y + 0.24f)}, {w * 0.3f, h * (y + 0.24f)}},
            w * 0.03f, dark, true);
        p.StrokeLine({w * 0.3f, h * y}, {w * 0.7f, h * (y + 0.24f)}, w * 0.03f, dark);
    }
}

// A finger tapping with rings around its tip.
void DrawSkillOneTouch(Painter& p, float w, float h) {
    Badge(p, w, h, Color::FromRgba(0x8A4FC8FF));
    const Color skin = Color::FromRgba(0xF6D2B0FF);
    // Drawn before the finger, which then covers the middle of the ring and seems to press into
    // it.
    p.StrokeEllipse(w * 0.5f, h * 0.3f, w * 0.17f, h * 0.12f, w * 0.03f, Color{1, 1, 1, 0.8f});
    p.FillRoundedRect(w * 0.43f, h * 0.26f, w * 0.14f, h * 0.4f, w * 0.07f, skin);
    // The hand starts at 0.5h, above the finger's end at 0.66h, so the two overlap into one shape.
    p.FillRoundedRect(w * 0.33f, h * 0.5f, w * 0.34f, h * 0.3f, w * 0.1f, skin);
}

// A soft ring that blinks over a ready skill.
void DrawSkillReady(Painter& p, float w, float h) {
    p.StrokeEllipse(w / 2, h / 2, w * 0.46f, h * 0.46f, w * 0.06f, Color::FromRgba(0xFFF07AFF));
    // Thinner and partly transparent, which softens the ring towards the inside.
    p.StrokeEllipse(w / 2, h / 2, w * 0.4f, h * 0.4f, w * 0.03f, Color::FromRgba(0xFFF07A90));
}

// The advert card's backdrop: a night sky with a band of light.
void DrawAdCard(Painter& p, float w, float h) {
    p.FillLinearGradient(0, 0, w, h, Color::FromRgba(0x101A3AFF), Color::FromRgba(0x3A1F5AFF), true);
    // The centre lies below the card, so only the top of the ellipse shows, rising to 0.65h as a
    // glow along the lower edge.
    p.FillEllipse(w * 0.5f, h * 1.1f, w * 0.8f, h * 0.45f, Color::FromRgba(0xFFB04A30));
    for (int i = 0; i < 40; ++i) {
        // Multiplying by 37 and 61 modulo 100 scatters the stars without a random source. Neither
        // shares a factor with 100, so the 40 stars get 40 different columns and heights. Star 3
        // has 111 % 100 = 11, so x is 0.11w, and 183 % 100 = 83, so y is about 0.52h.
        const float x = w * float((i * 37) % 100) / 100.0f;
        // Dividing by 160 rather than 100 keeps the stars above 0.62h, clear of the glow.
        const float y = h * float((i * 61) % 100) / 160.0f;
        p.FillEllipse(x, y, 1.6f, 1.6f, Color{1, 1, 1, 0.7f});
    }
}

} // namespace

void SkillArt::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(SpriteIds::SKILL_DRILL, &DrawSkillDrill);
    sprites.Register(SpriteIds::SKILL_AUTO, &DrawSkillAuto);
    sprites.Register(SpriteIds::SKILL_CARGO, &DrawSkillCargo);
    sprites.Register(SpriteIds::SKILL_ONE_TOUCH, &DrawSkillOneTouch);
    sprites.Register(SpriteIds::SKILL_READY, &DrawSkillReady);
    sprites.Register(SpriteIds::AD_CARD, &DrawAdCard);
}
