#include "app/art/UiArt.h"

#include <algorithm>

#include "app/art/SpriteIds.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;

// Corners stay the same size on wide and tall boxes.
float Corner(float w, float h, float share) {
    return std::min(w, h) * share;
}

void DrawButton(Painter& p, float w, float h) {
    const float r = Corner(w, h, 0.22f);
    p.FillRoundedRect(0, h * 0.06f, w, h * 0.94f, r, Color{0.45f, 0.45f, 0.45f, 1.0f});
    p.FillRoundedRect(0, 0, w, h * 0.9f, r, Color{0.85f, 0.85f, 0.85f, 1.0f});
    p.FillLinearGradient(r * 0.5f, h * 0.06f, w - r, h * 0.35f, Color{1, 1, 1, 1},
                         Color{0.85f, 0.85f, 0.85f, 1});
}

void DrawPopup(Painter& p, float w, float h) {
    const float r = Corner(w, h, 0.04f);
    p.FillRoundedRect(0, 0, w, h, r, Color{0.55f, 0.6f, 0.7f, 1.0f});
    p.FillRoundedRect(4, 4, w - 8, h - 8, r, Color{0.92f, 0.92f, 0.92f, 1.0f});
    p.FillLinearGradient(8, 8, w - 16, std::min(56.0f, h * 0.2f), Color{1, 1, 1, 1},
                         Color{0.92f, 0.92f, 0.92f, 1});
}

void DrawPanel(Painter& p, float w, float h) {
    p.FillRoundedRect(0, 0, w, h, Corner(w, h, 0.12f), Color{0.9f, 0.9f, 0.9f, 1.0f});
    p.StrokePolyline({{1, 1}, {w - 1, 1}, {w - 1, h - 1}, {1, h - 1}}, 1.5f, Color{1, 1, 1, 0.6f}, true);
}

// A tab: rounded on top, square at the bottom where it meets its page.
void DrawTab(Painter& p, float w, float h) {
    const float r = Corner(w, h, 0.3f);
    p.FillRoundedRect(0, 0, w, h, r, Color{0.9f, 0.9f, 0.9f, 1.0f});
    p.FillRect(0, h - r, w, r, Color{0.9f, 0.9f, 0.9f, 1.0f});
}

// Rounded on top like a tab, with a light edge along its foot where the page begins.
void DrawTitleBar(Painter& p, float w, float h) {
    const float r = Corner(w, h, 0.3f);
    p.FillRoundedRect(0, 0, w, h, r, Color{0.8f, 0.8f, 0.8f, 1.0f});
    p.FillRect(0, h - r, w, r, Color{0.8f, 0.8f, 0.8f, 1.0f});
    p.FillLinearGradient(r, 2, w - 2 * r, h * 0.45f, Color{1, 1, 1, 1}, Color{0.8f, 0.8f, 0.8f, 1});
    p.FillRect(0, h - 3, w, 3, Color{1, 1, 1, 1});
}

// A red disc with a white ring, bright enough to be seen on any button colour.
void DrawBadge(Painter& p, float w, float h) {
    const float cx = w / 2;
    const float cy = h / 2;
    p.FillEllipse(cx, cy + h * 0.04f, w * 0.5f, h * 0.48f, Color{0, 0, 0, 0.35f});
    p.FillEllipse(cx, cy, w * 0.47f, h * 0.47f, Color{1, 1, 1, 1});
    p.FillEllipse(cx, cy, w * 0.39f, h * 0.39f, Color::FromRgba(0xD8323CFF));
    p.FillEllipse(cx, cy - h * 0.12f, w * 0.26f, h * 0.16f, Color{1, 0.55f, 0.55f, 0.45f});
}

// A dark pill with a lighter rim, under the level labels that float over the world.
void DrawLevelPlate(Painter& p, float w, float h) {
    p.FillRoundedRect(0, 0, w, h, h / 2, Color{0.85f, 0.85f, 0.85f, 0.9f});
    p.FillRoundedRect(2, 2, w - 4, h - 4, h / 2 - 2, Color::FromRgba(0x141A26E0));
}

// A soft round dot, white so that each particle tints it.
void DrawSpark(Painter& p, float w, float h) {
    p.FillRadialGradient(w / 2, h / 2, w / 2, h / 2, Color{1, 1, 1, 0.9f}, Color{1, 1, 1, 0});
    p.FillEllipse(w / 2, h / 2, w * 0.3f, h * 0.3f, Color{1, 1, 1, 1});
}

} // namespace

void UiArt::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(SpriteIds::BUTTON, &DrawButton);
    sprites.Register(SpriteIds::POPUP, &DrawPopup);
    sprites.Register(SpriteIds::PANEL, &DrawPanel);
    sprites.Register(SpriteIds::TAB, &DrawTab);
    sprites.Register(SpriteIds::TITLE_BAR, &DrawTitleBar);
    sprites.Register(SpriteIds::BADGE, &DrawBadge);
    sprites.Register(SpriteIds::LEVEL_PLATE, &DrawLevelPlate);
    sprites.Register(SpriteIds::SPARK, &DrawSpark);
}
