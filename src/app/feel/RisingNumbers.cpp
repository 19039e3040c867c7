/*
 * Shows amounts on a small ring of labels that Show fills in turn and OnFrame ages until their
 * time is up. Place works out height and fade from the age alone, so a label's look does not
 * depend on the frame rate. MakePool has to run first, because Show ignores calls while there are
 * no labels.
 */
#include "app/feel/RisingNumbers.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {
constexpr float W = 220.0f;
constexpr float H = 40.0f;
constexpr int FONT_SIZE = 26;
// Fully shown for this share of its life, then fading.
constexpr float HOLD = 0.55f;
} // namespace

void RisingNumbers::MakePool(platform::SceneObject& layer) {
    m_entries.resize(POOL);
    for (int i = 0; i < POOL; ++i) {
        platform::SceneObject* object =
            layer.GetScene().CreateObject("number[" + std::to_string(i) + "]", &layer);
        object->pivot = {0.5f, 0.5f};
        object->size = {W, H};
        m_entries[i].label = object->AddComponent<platform::Text>();
        m_entries[i].label->SetFontSize(FONT_SIZE);
        object->SetActive(false);
    }
}

void RisingNumbers::Show(const std::string& text, platform::Vector2 at, const platform::Color& color) {
    if (m_entries.empty()) {
        return;
    }
    Entry& entry = m_entries[m_iNext];
    // A seventh amount within 1.2 seconds takes over the oldest label, cutting its fade short.
    m_iNext = (m_iNext + 1) % POOL;
    entry.label->SetText(text);
    entry.at = at;
    entry.color = color;
    entry.age = 0.0f;
    entry.isLive = true;
    // Placed before it is shown, so the label does not appear where its last amount ended.
    Place(entry);
    entry.label->Owner().SetActive(true);
}

void RisingNumbers::Place(Entry& entry) {
    const float t = std::min(entry.age / SECONDS, 1.0f);
    // Halfway through its life the label has already risen 42 of the 56 pixels.
    const float rise = Owner().GetScene().isReducedMotion ? 0.0f : RISE * t * (2.0f - t); // slows at the top
    entry.label->Owner().localPosition = {entry.at.x, entry.at.y - rise, 0.0f};
    platform::Color c = entry.color;
    // Full alpha lasts for the first 0.66 s; from there it falls evenly, reaching half at 0.93 s
    // and zero at 1.2 s.
    c.a *= t < HOLD ? 1.0f : 1.0f - (t - HOLD) / (1.0f - HOLD);
    entry.label->SetColor(c);
}

void RisingNumbers::OnFrame() {
    const float dt = GetServices().time->UnscaledDeltaTime();
    for (Entry& entry : m_entries) {
        if (!entry.isLive) {
            continue;
        }
        entry.age += dt;
        if (entry.age >= SECONDS) {
            entry.isLive = false;
            entry.label->Owner().SetActive(false);
            continue;
        }
        Place(entry);
    }
}
