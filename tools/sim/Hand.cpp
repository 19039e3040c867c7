/*
 * Gestures only append steps to one queue, and Apply takes a single step from its front per call,
 * so gestures asked for together play in order without overlapping. Idle steps fill the frames
 * where nothing changes.
 */
#include "Hand.h"

#include "platform/core/InputState.h"

void Hand::Tap(const platform::Vector2& at) {
    Hold(at, 1);
}

// Three frames queue Press, Idle, Idle, Release, so the lift comes three frames after the press. A
// count below 1 acts as 1.
void Hand::Hold(const platform::Vector2& at, int frames) {
    m_steps.push_back({Kind::Press, at, {}, 0.0f});
    for (int i = 1; i < frames; ++i) {
        m_steps.push_back({Kind::Idle, at, {}, 0.0f});
    }
    m_steps.push_back({Kind::Release, at, {}, 0.0f});
}

void Hand::Key(const std::string& name) {
    m_steps.push_back({Kind::Key, {}, name, 0.0f});
}

void Hand::Shake() {
    m_steps.push_back({Kind::Shake, {}, {}, 0.0f});
}

void Hand::Wheel(const platform::Vector2& at, float notches) {
    m_steps.push_back({Kind::Wheel, at, {}, notches});
}

void Hand::Wait(int frames) {
    for (int i = 0; i < frames; ++i) {
        m_steps.push_back({Kind::Idle, {}, {}, 0.0f});
    }
}

void Hand::Apply(platform::InputState& input) {
    if (m_steps.empty()) {
        return;
    }
    const Step step = m_steps.front();
    m_steps.pop_front();
    switch (step.kind) {
    case Kind::Press:
        input.PointerDown(step.at);
        isDown = true;
        m_downAt = step.at;
        break;
    case Kind::Release:
        input.PointerUp(step.at);
        isDown = false;
        break;
    case Kind::Key:
        input.PressKey(step.key);
        break;
    case Kind::Shake:
        input.Shake();
        break;
    case Kind::Wheel:
        input.SetMousePosition(step.at);
        input.SetScrollDelta(step.notches);
        break;
    case Kind::Idle:
        break;
    }
}

void Hand::Clear(platform::InputState& input) {
    m_steps.clear();
    // Emptying the queue may discard the release of a press already applied, so the pointer is
    // lifted here.
    if (isDown) {
        input.PointerUp(m_downAt);
        isDown = false;
    }
}
