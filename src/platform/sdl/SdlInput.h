#pragma once

#include "platform/core/Application.h"
#include "platform/core/InputState.h"

#include <SDL.h>

#include <optional>

namespace platform {

// Turns SDL events into the game's input: the left mouse button is the finger (touch
// phases began, moved, stationary, ended) and mouse button 0, the other buttons are
// buttons 1 and 2, the wheel scrolls, keys are reported by name (Escape is the back key),
// the shake key jolts the accelerometer, and the window's size and closing reach the
// application. Pointer positions arrive already in canvas coordinates (the renderer's
// logical size maps them); a press on the black bars outside the canvas is ignored.
class SdlInput {
public:
    static constexpr SDL_Keycode SHAKE_KEY = SDLK_s;
    static constexpr SDL_Keycode FULLSCREEN_KEY = SDLK_F11;

    // What the window itself must do after an event.
    struct Outcome {
        bool isToggleFullscreen = false;
        // The window was minimised (true) or brought back (false): the application's pause.
        std::optional<bool> pause;
    };

    // Takes every waiting event (call once a frame, after the input's BeginFrame).
    Outcome Pump(InputState& input, Application& app);
    Outcome Handle(const SDL_Event& event, InputState& input, Application& app);

private:
    bool isPointerDown = false;
};

} // namespace platform
