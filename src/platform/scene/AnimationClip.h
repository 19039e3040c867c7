#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

class Image;
class SceneObject;
class SpriteRenderer;
class Text;

// A clip defined in code: a duration, looping or not, tweens of properties of the
// animated object or its descendants, and named events at set times.
class AnimationClip {
public:
    enum class Property { PositionX, PositionY, ScaleX, ScaleY, Rotation, Alpha, Active, FillAmount };

    struct Key {
        float time;
        float value;
    };
    // Linear tween through the keys (held before the first and after the last).
    struct Track {
        // Descendant path from the animated object; "" is the object itself.
        std::string path;
        Property property;
        std::vector<Key> keys;
        float ValueAt(float time) const;
    };
    struct Event {
        float time;
        std::string name;
    };

    // What a track writes to, looked up once rather than every frame.
    struct Target {
        SceneObject* object = nullptr;
        Image* image = nullptr;
        SpriteRenderer* sprite = nullptr;
        Text* text = nullptr;
        static Target Of(SceneObject& object);
    };

    AnimationClip(std::string name, float duration, bool isLooping = false)
        : m_sName(std::move(name)), m_fDuration(duration > 0.0f ? duration : 0.0f), isLooping(isLooping) {}

    const std::string& Name() const { return m_sName; }
    float Duration() const { return m_fDuration; }
    bool IsLooping() const { return isLooping; }
    // A blink or a pulse that only decorates: with reduced motion it holds its first frame,
    // while its events still come at their times.
    bool isFlashing = false;

    // Builder steps; keys and events are kept sorted by time.
    AnimationClip& Tween(std::string path, Property property, std::vector<Key> keys);
    AnimationClip& AddEvent(float time, std::string name);

    const std::vector<Track>& Tracks() const { return m_tracks; }
    const std::vector<Event>& Events() const { return m_events; }

    // Writes the clip's values at `time` to the targets, blended by `weight` (0..1).
    static void ApplyTrack(const Track& track, const Target& target, float time, float weight);

private:
    std::string m_sName;
    float m_fDuration;
    bool isLooping;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
};

} // namespace platform
