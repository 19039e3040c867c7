#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Touch.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace platform {

// What the player did this frame. The backend (or an input script) fills it before the
// runner steps the frame; the game only reads it, except for vibration requests, which
// flow the other way.
class InputState {
public:
    // The accelerometer of a phone lying flat.
    static constexpr Vector3 REST_ACCELERATION{0.0f, 0.0f, -1.0f};
    static constexpr int MOUSE_BUTTONS = 3;

    // Ends the previous frame's edges: began and moved touches become stationary, ended
    // ones disappear, key and button edges clear, the wheel stops, a shake settles back to
    // rest, dropped files are forgotten.
    void BeginFrame();

    // The mouse stands in for the first finger: each call updates both the touch list
    // (finger 0) and the left mouse button.
    void PointerDown(const Vector2& canvasPos);
    void PointerMove(const Vector2& canvasPos);
    void PointerUp(const Vector2& canvasPos);

    // Lower-level feeds, for backends with real touch screens.
    void SetTouch(const Touch& touch);
    void SetMouseButton(int button, bool down);
    void SetMousePosition(const Vector2& canvasPos) { m_mousePosition = canvasPos; }
    // A key went down this frame, named as in input scripts ("Escape").
    void PressKey(std::string_view name);
    void SetAcceleration(const Vector3& reading) { m_acceleration = reading; }
    // A jolt of the accelerometer for this frame only.
    void Shake();
    // How far the mouse wheel turned this frame, in notches (positive away from the user).
    // The backend sets it every frame it turns.
    void SetScrollDelta(float notches) { m_fScrollDelta = notches; }
    // A file was dropped on the window this frame.
    void DropFile(std::string_view path) { m_droppedFiles.emplace_back(path); }

    const std::vector<Touch>& Touches() const { return m_touches; }
    int TouchCount() const { return static_cast<int>(m_touches.size()); }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 MousePosition() const { return m_mousePosition; }
    bool GetKeyDown(std::string_view name) const;
    // The phone's back key, which the desktop reports as Escape.
    bool BackKeyDown() const { return GetKeyDown("Escape"); }
    Vector3 Acceleration() const { return m_acceleration; }
    float ScrollDelta() const { return m_fScrollDelta; }
    // The paths of the files dropped on the window this frame, in order.
    const std::vector<std::string>& DroppedFiles() const { return m_droppedFiles; }

    // The game asks for the device to vibrate once.
    void RequestVibration() {
        ++m_iPendingVibrations;
        ++m_iTotalVibrations;
    }
    // The backend takes the requests made since it last asked.
    int TakeVibrationRequests();
    int TotalVibrationRequests() const { return m_iTotalVibrations; }

private:
    std::vector<Touch> m_touches;
    // Fingers lifted in the frame they went down: they end next frame, so the press is seen.
    std::vector<int> m_endNextFrame;
    std::array<bool, MOUSE_BUTTONS> m_mouseHeld{};
    std::array<bool, MOUSE_BUTTONS> m_mouseDown{};
    std::array<bool, MOUSE_BUTTONS> m_mouseUp{};
    Vector2 m_mousePosition;
    std::vector<std::string> m_keysDown;
    Vector3 m_acceleration = REST_ACCELERATION;
    bool isShaking = false;
    float m_fScrollDelta = 0.0f;
    std::vector<std::string> m_droppedFiles;
    int m_iPendingVibrations = 0;
    int m_iTotalVibrations = 0;
};

} // namespace platform
