#include "platform/scene/AnimationClip.h"

#include <algorithm>

#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Text.h"

namespace platform {

float AnimationClip::Track::ValueAt(float time) const {
    if (keys.empty()) {
        return 0.0f;
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

AnimationClip& AnimationClip::Tween(std::string path, Property property, std::vector<Key> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    m_tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    const Event event{std::clamp(time, 0.0f, m_fDuration), std::move(name)};
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                     [](float t, const Event& e) { return t < e.time; });
    m_events.insert(at, event);
    return *this;
}

void AnimationClip::ApplyTrack(const Track& track, SceneObject& target, float time, float weight) {
    const float value = track.ValueAt(time);
    const auto blend = [&](float current) {
        return weight >= 1.0f ? value : current + (value - current) * weight;
    };
    switch (track.property) {
    case Property::PositionX:
        target.localPosition.x = blend(target.localPosition.x);
        break;
    case Property::PositionY:
        target.localPosition.y = blend(target.localPosition.y);
        break;
    case Property::ScaleX:
        target.localScale.x = blend(target.localScale.x);
        break;
    case Property::ScaleY:
        target.localScale.y = blend(target.localScale.y);
        break;
    case Property::Rotation:
        target.localRotation = blend(target.localRotation);
        break;
    case Property::Alpha:
        if (auto* image = target.GetComponent<Image>()) {
            image->color.a = blend(image->color.a);
        }
        if (auto* sprite = target.GetComponent<SpriteRenderer>()) {
            sprite->color.a = blend(sprite->color.a);
        }
        if (auto* text = target.GetComponent<Text>()) {
            Color c = text->GetColor();
            c.a = blend(c.a);
            text->SetColor(c);
        }
        break;
    case Property::Active:
        target.SetActive(value >= 0.5f);
        break;
    case Property::FillAmount:
        if (auto* image = target.GetComponent<Image>()) {
            image->fillAmount = blend(image->fillAmount);
        }
        break;
    }
}

} // namespace platform
