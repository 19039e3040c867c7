/*
 * Draws the pictures of the events and the settings from simple shapes and registers each drawing
 * function under its id. The functions keep nothing between calls and give their coordinates as
 * fractions of the width and height they receive, so a picture fits whatever size is asked for. Y
 * grows downwards. Shapes drawn later cover earlier ones, so the order of the calls is part of
 * each picture.
 */
#include "app/EventsSprites.h"

#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;

// If a view's tint multiplies these, white takes on the tint unchanged and the greys become darker
// tones of it.
const Color LIGHT{1.0f, 1.0f, 1.0f, 1.0f};
const Color SHADE{0.72f, 0.72f, 0.78f, 1.0f};
const Color DARK{0.25f, 0.25f, 0.3f, 1.0f};
const Color GLOW{1.0f, 0.95f, 0.6f, 1.0f};

// A saucer with a glass dome and a row of lights.
void DrawUfo(Painter& p, float w, float h) {
    // The dome comes first because the hull must cover its lower part: it reaches down to 0.65 of
    // the height, while the hull begins at 0.40.
    p.FillEllipse(w * 0.5f, h * 0.35f, w * 0.22f, h * 0.3f, Color{0.8f, 0.95f, 1.0f, 0.9f});
    p.FillEllipse(w * 0.5f, h * 0.62f, w * 0.5f, h * 0.22f, SHADE);
    p.FillEllipse(w * 0.5f, h * 0.58f, w * 0.46f, h * 0.14f, LIGHT);
    for (int i = 0; i < 5; ++i) {
        // The centres run from 0.2 to 0.8 of the width in steps of 0.15, which puts the third
        // light in the middle.
        p.FillEllipse(w * (0.2f + 0.15f * static_cast<float>(i)), h * 0.66f, w * 0.035f, h * 0.06f, GLOW);
    }
}

// A caped figure, seen from the side, facing right.
void DrawHero(Painter& p, float w, float h) {
    // The cape lies behind the body, so it is drawn before it.
    p.FillPolygon({{w * 0.3f, h * 0.28f}, {w * 0.12f, h * 0.9f}, {w * 0.45f, h * 0.85f}}, SHADE);
    p.FillRoundedRect(w * 0.3f, h * 0.3f, w * 0.4f, h * 0.42f, w * 0.1f, LIGHT);
    p.FillEllipse(w * 0.52f, h * 0.17f, w * 0.17f, h * 0.14f, LIGHT);
    p.FillEllipse(w * 0.6f, h * 0.15f, w * 0.04f, h * 0.03f, DARK);
    // The legs start at 0.72 of the height, just where the body ends (0.3 + 0.42).
    p.FillRect(w * 0.34f, h * 0.72f, w * 0.12f, h * 0.26f, SHADE);
    p.FillRect(w * 0.54f, h * 0.72f, w * 0.12f, h * 0.26f, SHADE);
    p.FillRect(w * 0.3f, h * 0.48f, w * 0.4f, h * 0.06f, GLOW);
}

// A treasure chest-like cube with a lid line and a lock.
void DrawCube(Painter& p, float w, float h) {
    p.FillRoundedRect(w * 0.06f, h * 0.1f, w * 0.88f, h * 0.84f, w * 0.1f, SHADE);
    p.FillRoundedRect(w * 0.1f, h * 0.14f, w * 0.8f, h * 0.32f, w * 0.08f, LIGHT);
    // Drawn over the lid, whose lower edge at 0.46 of the height falls inside this line, from 0.44
    // to 0.50.
    p.FillRect(w * 0.06f, h * 0.44f, w * 0.88f, h * 0.06f, DARK);
    // The lock spans the line from 0.38 to 0.58 and so must come last.
    p.FillRoundedRect(w * 0.42f, h * 0.38f, w * 0.16f, h * 0.2f, w * 0.04f, GLOW);
}

// A barrel on a wheeled stand, pointing up and right.
void DrawCannon(Painter& p, float w, float h) {
    // The barrel goes first, so that the stand covers its lower end and the wheels cover the
    // stand.
    p.FillPolygon(
        {{w * 0.2f, h * 0.55f}, {w * 0.85f, h * 0.08f}, {w * 0.95f, h * 0.22f}, {w * 0.32f, h * 0.72f}},
        LIGHT);
    p.FillRoundedRect(w * 0.1f, h * 0.6f, w * 0.55f, h * 0.22f, h * 0.05f, SHADE);
    p.FillEllipse(w * 0.22f, h * 0.86f, w * 0.11f, h * 0.12f, DARK);
    p.FillEllipse(w * 0.52f, h * 0.86f, w * 0.11f, h * 0.12f, DARK);
}

void DrawShell(Painter& p, float w, float h) {
    // Radii of 0.48 leave a thin margin on each side of the picture.
    p.FillRadialGradient(w * 0.5f, h * 0.5f, w * 0.48f, h * 0.48f, GLOW, LIGHT);
}

// A hazard-striped sign behind the repair caption.
void DrawRepair(Painter& p, float w, float h) {
    p.FillRoundedRect(0.0f, 0.0f, w, h, h * 0.2f, LIGHT);
    for (int i = 0; i < 6; ++i) {
        // The last stripe starts at 0.87 of the width and its far corner is at 0.97, so a seventh
        // would run off the sign. The stripes keep to the lowest 8 percent of the height, clear of
        // the caption.
        const float x = w * (0.02f + 0.17f * static_cast<float>(i));
        p.FillPolygon({{x, h * 0.92f}, {x + w * 0.06f, h * 0.92f}, {x + w * 0.1f, h}, {x + w * 0.04f, h}},
                      DARK);
    }
}

// A ring where the finger touched.
void DrawTouch(Painter& p, float w, float h) {
    // The radius stays below half the width to leave room for the thickness of the ring.
    p.StrokeEllipse(w * 0.5f, h * 0.5f, w * 0.4f, h * 0.4f, w * 0.08f, LIGHT);
    p.FillEllipse(w * 0.5f, h * 0.5f, w * 0.12f, h * 0.12f, Color{1.0f, 1.0f, 1.0f, 0.6f});
}

void DrawCheck(Painter& p, float w, float h) {
    p.StrokePolyline({{w * 0.15f, h * 0.55f}, {w * 0.4f, h * 0.8f}, {w * 0.85f, h * 0.2f}}, w * 0.14f, LIGHT,
                     false);
}

} // namespace

// This list is written by hand beside Register. A new picture must be added to both, as neither is
// derived from the other.
std::vector<std::string> EventsSprites::Ids() {
    return {UFO, HERO, CUBE, CANNON, SHELL, REPAIR, TOUCH, CHECK};
}

void EventsSprites::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(UFO, DrawUfo);
    sprites.Register(HERO, DrawHero);
    sprites.Register(CUBE, DrawCube);
    sprites.Register(CANNON, DrawCannon);
    sprites.Register(SHELL, DrawShell);
    sprites.Register(REPAIR, DrawRepair);
    sprites.Register(TOUCH, DrawTouch);
    sprites.Register(CHECK, DrawCheck);
}
