/*
 * Runs a ring of ready-made dot objects: Emit fills the next slots with a random direction, speed,
 * life and size, and OnFrame moves the live ones until their time is up. Both write the result to
 * the scene through Place. MakePool has to come first, as Emit does nothing while the pool is
 * empty.
 */
#include "app/feel/Particles.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/art/SpriteIds.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {
// Dot sizes are rounded to multiples of this and never fall below it: a burst size of 20 spreads
// over 12 to 20, which gives 12, 16 or 20.
constexpr float SIZE_STEP = 4.0f;
} // namespace

void Particles::MakePool(platform::SceneObject& layer) {
    platform::Scene& scene = layer.GetScene();
    m_dots.resize(POOL);
    for (int i = 0; i < POOL; ++i) {
        Dot& dot = m_dots[i];
        dot.object = scene.CreateObject("dot[" + std::to_string(i) + "]", &layer);
        dot.object->pivot = {0.5f, 0.5f};
        dot.image = dot.object->AddComponent<platform::Image>();
        dot.image->sprite = SpriteIds::SPARK;
        dot.image->raycastTarget = false; // the dots never take a click
        dot.object->SetActive(false);
    }
}

float Particles::Next() {
    // xorshift32: cheap, and the same sequence on every machine.
    m_iSeed ^= m_iSeed << 13;
    m_iSeed ^= m_iSeed >> 17;
    m_iSeed ^= m_iSeed << 5;
    // The top 24 bits fit a float exactly, so the result can reach 0 but stays below 1.
    return static_cast<float>(m_iSeed >> 8) / static_cast<float>(1u << 24);
}

void Particles::Emit(const Burst& burst) {
    if (m_dots.empty() || Owner().GetScene().isReducedMotion) {
        return;
    }
    constexpr float TURN = 6.2831853f;
    for (int n = 0; n < burst.count; ++n) {
        Dot& dot = m_dots[m_iNext];
        // Slots are handed out in turn without a search for a free one, so a dot still in flight
        // may be overwritten.
        m_iNext = (m_iNext + 1) % POOL;
        const float angle = Next() * TURN;
        const float speed = burst.speed * (0.35f + 0.65f * Next());
        dot.position = burst.at;
        // Canvas y grows downward, so the upward push is subtracted: speed 110 with a push of 90
        // gives a vertical speed between -200 and 20.
        dot.velocity = {std::cos(angle) * speed, std::sin(angle) * speed - burst.upward};
        dot.age = 0.0f;
        dot.seconds = burst.seconds * (0.7f + 0.3f * Next());
        dot.gravity = burst.gravity;
        // Sizes in steps of a few pixels, kept for the dot's life: each size and colour is a
        // picture drawn once, so a frame only copies it.
        dot.size = std::max(SIZE_STEP, std::round(burst.size * (0.6f + 0.4f * Next()) / SIZE_STEP) * SIZE_STEP);
        dot.alpha = burst.color.a;
        dot.image->color = burst.color;
        dot.isLive = true;
        Place(dot);
        dot.object->SetActive(true);
    }
}

int Particles::LiveCount() const {
    int live = 0;
    for (const Dot& dot : m_dots) {
        live += dot.isLive ? 1 : 0;
    }
    return live;
}

void Particles::Place(Dot& dot) {
    // The share of life left scales the alpha stored at the start, not the last one drawn, so the
    // fade is even: 0.15 s into a life of 0.6 s leaves 0.75.
    const float left = 1.0f - dot.age / dot.seconds;
    dot.object->size = {dot.size, dot.size};
    dot.object->localPosition = {dot.position.x, dot.position.y, 0.0f};
    dot.image->color.a = dot.alpha * left;
}

void Particles::OnFrame() {
    // On real time: a dot thrown just before the game pauses still falls away.
    const float dt = GetServices().time->UnscaledDeltaTime();
    const bool isStill = Owner().GetScene().isReducedMotion;
    for (Dot& dot : m_dots) {
        if (!dot.isLive) {
            continue;
        }
        dot.age += dt;
        // Turning reduced motion on also clears the dots already in flight. Expired dots leave
        // here, so Place never gets a negative share.
        if (isStill || dot.age >= dot.seconds) {
            dot.isLive = false;
            dot.object->SetActive(false);
            continue;
        }
        dot.velocity.y += dot.gravity * dt;
        dot.position.x += dot.velocity.x * dt;
        dot.position.y += dot.velocity.y * dt;
        Place(dot);
    }
}
