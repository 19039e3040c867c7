#include "app/ShellSprites.h"

#include <array>
#include <cmath>
#include <numbers>

#include "platform/draw/Painter.h"
#include "platform/draw/SpriteRegistry.h"

namespace {

using platform::Color;
using platform::Painter;
using platform::PaintPoint;

constexpr int WORKER_LOOKS = 6;

// Drawn white so that the image colour (animated by the celebration) tints it.
void DrawRing(Painter& p, float w, float h) {
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    p.StrokeEllipse(cx, cy, w * 0.44f, h * 0.44f, w * 0.08f, Color{1.0f, 1.0f, 1.0f, 1.0f});
    p.StrokeEllipse(cx, cy, w * 0.36f, h * 0.36f, w * 0.015f, Color{1.0f, 1.0f, 1.0f, 0.5f});
}

void DrawBurst(Painter& p, float w, float h) {
    const float cx = w / 2.0f;
    const float cy = h / 2.0f;
    std::vector<PaintPoint> star;
    constexpr int POINTS = 12;
    for (int i = 0; i < POINTS * 2; ++i) {
        const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / POINTS;
        const float r = i % 2 == 0 ? 0.5f : 0.3f;
        star.push_back({cx + std::cos(angle) * w * r, cy + std::sin(angle) * h * r});
    }
    p.FillPolygon(star, Color{1.0f, 1.0f, 1.0f, 0.9f});
    p.FillRadialGradient(cx, cy, w * 0.28f, h * 0.28f, Color{1.0f, 1.0f, 1.0f, 1.0f},
                         Color{1.0f, 0.9f, 0.6f, 0.8f});
}

// A fixed scatter in 0..1, so the same stars are drawn every time.
float Scatter(int i, unsigned salt) {
    const unsigned h = (static_cast<unsigned>(i) * 2654435761u) ^ (salt * 40503u);
    return static_cast<float>((h >> 8) % 1000u) / 1000.0f;
}

// Deep blue fading to black at the top, with a scatter of stars.
void DrawOpeningSky(Painter& p, float w, float h) {
    p.FillLinearGradient(0, 0, w, h, Color::FromRgba(0x05070EFF), Color::FromRgba(0x1B2A4AFF));
    for (int i = 0; i < 70; ++i) {
        const float r = w * (0.0007f + 0.0008f * Scatter(i, 3));
        p.FillEllipse(w * (0.01f + 0.98f * Scatter(i, 1)), h * (0.01f + 0.98f * Scatter(i, 2)), r, r,
                      Color{1.0f, 1.0f, 0.92f, 0.3f + 0.5f * Scatter(i, 4)});
    }
}

// A small worker seen from the side; each lab look has its own overalls and helmet.
void DrawWorker(Painter& p, float w, float h, int look) {
    static constexpr std::array<std::uint32_t, WORKER_LOOKS> OVERALLS{0x4F7CACFF, 0x3FA34DFF, 0xB23A48FF,
                                                                      0x8E5BB5FF, 0xE0A526FF, 0x2B2D42FF};
    static constexpr std::array<std::uint32_t, WORKER_LOOKS> HELMETS{0xF4D35EFF, 0xFFFFFFFF, 0xF4D35EFF,
                                                                     0x9BE7FFFF, 0xFF6F59FF, 0xE9E9E9FF};
    const Color overalls = Color::FromRgba(OVERALLS[static_cast<std::size_t>(look)]);
    p.FillRect(w * 0.3f, h * 0.75f, w * 0.14f, h * 0.25f, overalls);
    p.FillRect(w * 0.56f, h * 0.75f, w * 0.14f, h * 0.25f, overalls);
    p.FillRoundedRect(w * 0.25f, h * 0.38f, w * 0.5f, h * 0.42f, w * 0.1f, overalls);
    p.FillEllipse(w * 0.5f, h * 0.25f, w * 0.2f, h * 0.15f, Color::FromRgba(0xF1C7A5FF));
    p.FillEllipse(w * 0.5f, h * 0.16f, w * 0.23f, h * 0.1f,
                  Color::FromRgba(HELMETS[static_cast<std::size_t>(look)]));
    p.FillRect(w * 0.7f, h * 0.45f, w * 0.22f, h * 0.08f, Color::FromRgba(0x6B4F3AFF));
}

} // namespace

std::vector<std::string> ShellSprites::Ids() {
    std::vector<std::string> ids{RING, BURST, OP_SKY};
    for (int look = 0; look < WORKER_LOOKS; ++look) {
        ids.push_back(WorkerLook(look));
    }
    return ids;
}

void ShellSprites::Register(platform::SpriteRegistry& sprites) {
    sprites.Register(RING, DrawRing);
    sprites.Register(BURST, DrawBurst);
    sprites.Register(OP_SKY, DrawOpeningSky);
    for (int look = 0; look < WORKER_LOOKS; ++look) {
        sprites.Register(WorkerLook(look),
                         [look](Painter& p, float w, float h) { DrawWorker(p, w, h, look); });
    }
}
