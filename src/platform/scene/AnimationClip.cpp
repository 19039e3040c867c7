/*
 * Samples keyed tweens and writes the results into scene objects. Tween and AddEvent put keys and
 * events in time order as they are added, and the binary searches here depend on that order. A
 * player resolves a Target through Of, then hands it to ApplyTrack with a track, a time and a
 * weight; ApplyTrack samples the track with ValueAt. No playback position is kept here, so the
 * caller supplies an already wrapped or clamped time.
 */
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
    // The two checks above leave a time strictly inside the keys, so `next` is neither the first
    // key nor the end and `next - 1` exists. Keys (0, 0) and (2, 10) at time 0.5 give 0 + 10 * 0.5
    // / 2 = 2.5.
    const auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    const float span = b.time - a.time;
    return span > 0.0f ? a.value + (b.value - a.value) * (time - a.time) / span : b.value;
}

AnimationClip& AnimationClip::Tween(std::string path, Property property, std::vector<Key> keys) {
    // Stable, so keys sharing a time keep the order given and can express a jump.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
    m_tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
    const Event event{std::clamp(time, 0.0f, m_fDuration), std::move(name)};
    // Goes after events already at the same time, so equal times are raised in the order they were
    // added.
    const auto at = std::upper_bound(m_events.begin(), m_events.end(), event.time,
                                     [](float t, const Event& e) { return t < e.time; });
    m_events.insert(at, event);
    return *this;
}

AnimationClip::Target AnimationClip::Target::Of(SceneObject& object) {
    return {&object, object.GetComponent<Image>(), object.GetComponent<SpriteRenderer>(),
            object.GetComponent<Text>()};
}

void AnimationClip::ApplyTrack(const Track& track, const Target& target, float time, float weight) {
    const float value = track.ValueAt(time);
    // Mixes over what the property holds now, so a later layer blends onto an earlier one's
    // result: 10 towards 20 at weight 0.25 gives 12.5.
    const auto blend = [&](float current) {
        return weight >= 1.0f ? value : current + (value - current) * weight;
    };
    SceneObject& object = *target.object;
    switch (track.property) {
    case Property::PositionX:
        object.localPosition.x = blend(object.localPosition.x);
        break;
    case Property::PositionY:
        object.localPosition.y = blend(object.localPosition.y);
        break;
    case Property::ScaleX:
        object.localScale.x = blend(object.localScale.x);
        break;
    case Property::ScaleY:
        object.localScale.y = blend(object.localScale.y);
        break;
    case Property::Rotation:
        object.localRotation = blend(object.localRotation);
        break;
    case Property::Alpha:
        if (target.image) {
            target.image->color.a = blend(target.image->color.a);
        }
        if (target.sprite) {
            target.sprite->color.a = blend(target.sprite->color.a);
        }
        if (target.text) {
            Color c = target.text->GetColor();
            c.a = blend(c.a);
            target.text->SetColor(c);
        }
        break;
    case Property::Active:
        // On or off cannot be blended, so the weight is ignored and 0.5 is the threshold.
        object.SetActive(value >= 0.5f);
        break;
    case Property::FillAmount:
        if (target.image) {
            target.image->fillAmount = blend(target.image->fillAmount);
        }
        break;
    }
}

} // namespace platform
