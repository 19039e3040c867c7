#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "platform/core/Vector2.h"

namespace platform {
class InputState;
} // namespace platform

// The player's finger and keys: the gestures asked for are fed into the input, one step a
// frame, exactly as the window's events would be.
class Hand {
public:
    // A press on one frame and the release on the next.
    void Tap(const platform::Vector2& at);
    // The finger down for `frames` frames, then lifted.
    void Hold(const platform::Vector2& at, int frames);
    void Key(const std::string& name);
    void Shake();
    // The wheel turned over a point (positive away from the user).
    void Wheel(const platform::Vector2& at, float notches);
    // Nothing for `frames` frames: the screen settles before the next look.
    void Wait(int frames);

    // Feeds this frame's step; call after the input's frame has begun.
    void Apply(platform::InputState& input);
    bool IsBusy() const { return !m_steps.empty(); }
    // Lifts the finger and forgets what was asked (the program is closing).
    void Clear(platform::InputState& input);

private:
    enum class Kind { Press, Release, Key, Shake, Wheel, Idle };
    struct Step {
        Kind kind;
        platform::Vector2 at;
        std::string key;
        float notches = 0.0f;
    };

    std::deque<Step> m_steps;
    bool isDown = false;
    platform::Vector2 m_downAt;
};
