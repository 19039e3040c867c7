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

} // namespace

void UiArt::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(SpriteIds::BUTTON, &DrawButton);
    sprites.Register(SpriteIds::POPUP, &DrawPopup);
    sprites.Register(SpriteIds::PANEL, &DrawPanel);
    sprites.Register(SpriteIds::TAB, &DrawTab);
}
