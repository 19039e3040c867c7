/*
 * Collects pointer, touch, key and shake events into state the game can read for one frame. Events
 * update what is held and raise edges, which stay set until BeginFrame clears them, so BeginFrame
 * has to run before the new frame's events are fed in. The pointer calls drive finger 0 and mouse
 * button 0 together. A quick tap passes through m_endNextFrame, so that its Began and Ended phases
 * fall in different frames.
 */
#include "platform/core/InputState.h"

#include <algorithm>

namespace platform {

namespace {

Touch* FindTouch(std::vector<Touch>& touches, int fingerId) {
    for (auto& t : touches) {
        if (t.fingerId == fingerId) {
            return &t;
        }
    }
    return nullptr;
}

bool ValidButton(int button) {
    return button >= 0 && button < InputState::MOUSE_BUTTONS;
}

} // namespace

void InputState::BeginFrame() {
    // Removal comes before the queued endings are applied, so a touch set to Ended below stays
    // visible for the whole new frame.
    std::erase_if(m_touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : m_touches) {
        t.phase = TouchPhase::Stationary;
    }
    for (int finger : m_endNextFrame) {
        if (Touch* t = FindTouch(m_touches, finger)) {
            t->phase = TouchPhase::Ended;
        }
    }
    m_endNextFrame.clear();
    m_mouseDown.fill(false);
    m_mouseUp.fill(false);
    m_keysDown.clear();
    m_fScrollDelta = 0.0f;
    m_droppedFiles.clear();
    // Without a shake the last accelerometer reading is kept from frame to frame.
    if (isShaking) {
        m_acceleration = REST_ACCELERATION;
        isShaking = false;
    }
}

void InputState::PointerDown(const Vector2& canvasPos) {
    SetTouch({0, TouchPhase::Began, canvasPos});
    m_mousePosition = canvasPos;
    SetMouseButton(0, true);
}

void InputState::PointerMove(const Vector2& canvasPos) {
    m_mousePosition = canvasPos;
    Touch* t = FindTouch(m_touches, 0);
    if (t && t->phase != TouchPhase::Ended && t->phase != TouchPhase::Canceled) {
        t->position = canvasPos;
        // A touch that began this frame stays Began even if it moves, so the press is not lost.
        if (t->phase == TouchPhase::Stationary) {
            t->phase = TouchPhase::Moved;
        }
    }
}

void InputState::PointerUp(const Vector2& canvasPos) {
    m_mousePosition = canvasPos;
    SetMouseButton(0, false);
    Touch* t = FindTouch(m_touches, 0);
    if (!t) {
        return;
    }
    t->position = canvasPos;
    // Down and up in frame 1 read as Began in frame 1 and Ended in frame 2; the touch is gone in
    // frame 3.
    if (t->phase == TouchPhase::Began) {
        m_endNextFrame.push_back(0);
    } else {
        t->phase = TouchPhase::Ended;
    }
}

void InputState::SetTouch(const Touch& touch) {
    if (Touch* t = FindTouch(m_touches, touch.fingerId)) {
        *t = touch;
    } else {
        m_touches.push_back(touch);
    }
    if (touch.phase == TouchPhase::Began) {
        // A new press cancels the queued ending, which would otherwise end the new touch.
        std::erase(m_endNextFrame, touch.fingerId);
    }
}

void InputState::SetMouseButton(int button, bool down) {
    // Repeating the current state raises no edge.
    if (!ValidButton(button) || m_mouseHeld[button] == down) {
        return;
    }
    m_mouseHeld[button] = down;
    (down ? m_mouseDown : m_mouseUp)[button] = true;
}

void InputState::PressKey(std::string_view name) {
    m_keysDown.emplace_back(name);
}

void InputState::Shake() {
    m_acceleration = REST_ACCELERATION + Vector3{1.0f, 1.0f, 0.0f};
    isShaking = true;
}

bool InputState::GetMouseButton(int button) const {
    return ValidButton(button) && m_mouseHeld[button];
}
bool InputState::GetMouseButtonDown(int button) const {
    return ValidButton(button) && m_mouseDown[button];
}
bool InputState::GetMouseButtonUp(int button) const {
    return ValidButton(button) && m_mouseUp[button];
}

bool InputState::GetKeyDown(std::string_view name) const {
    return std::find(m_keysDown.begin(), m_keysDown.end(), name) != m_keysDown.end();
}

int InputState::TakeVibrationRequests() {
    const int n = m_iPendingVibrations;
    m_iPendingVibrations = 0;
    return n;
}

} // namespace platform
