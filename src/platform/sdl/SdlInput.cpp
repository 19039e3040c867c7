/*
 * Drains SDL's event queue and passes the events it knows to the input state or the application,
 * merging what the window itself must do into one Outcome. A left press counts only if it starts
 * on the canvas; isPointerDown remembers it between calls, and while it is set, motion is reported
 * as a drag rather than a hover. Positions are clamped to the canvas.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/core/Canvas.h"

#include <algorithm>

namespace platform {

namespace {

Vector2 Clamped(int x, int y) {
    return {std::clamp(static_cast<float>(x), 0.0f, Canvas::WIDTH - 1),
            std::clamp(static_cast<float>(y), 0.0f, Canvas::HEIGHT - 1)};
}

bool OnCanvas(int x, int y) {
    return x >= 0 && y >= 0 && x < Canvas::WIDTH && y < Canvas::HEIGHT;
}

// SDL numbers buttons left 1, middle 2, right 3; the game counts left 0, right 1, middle 2.
int ButtonIndex(Uint8 button) {
    // Left gives -1 because Handle treats it as the pointer; extra buttons give -1 too and are
    // ignored.
    return button == SDL_BUTTON_RIGHT ? 1 : button == SDL_BUTTON_MIDDLE ? 2 : -1;
}

} // namespace

SdlInput::Outcome SdlInput::Pump(InputState& input, Application& app) {
    Outcome outcome;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        const Outcome one = Handle(event, input, app);
        // Two toggles in one batch cancel out, while for pause the last event wins.
        outcome.isToggleFullscreen = outcome.isToggleFullscreen != one.isToggleFullscreen;
        if (one.pause) {
            outcome.pause = one.pause;
        }
    }
    return outcome;
}

SdlInput::Outcome SdlInput::Handle(const SDL_Event& event, InputState& input, Application& app) {
    Outcome outcome;
    switch (event.type) {
    case SDL_QUIT:
        app.RequestQuit();
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            app.SetScreenSize(event.window.data1, event.window.data2);
        } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            outcome.pause = true;
        } else if (event.window.event == SDL_WINDOWEVENT_RESTORED) {
            outcome.pause = false;
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (event.button.button == SDL_BUTTON_LEFT) {
            if (OnCanvas(event.button.x, event.button.y) && !isPointerDown) {
                isPointerDown = true;
                input.PointerDown(Clamped(event.button.x, event.button.y));
            }
        } else if (ButtonIndex(event.button.button) >= 0) {
            input.SetMouseButton(ButtonIndex(event.button.button), true);
        }
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (event.button.button == SDL_BUTTON_LEFT) {
            // The release is reported even off the canvas, clamped to its edge, so a press that
            // began on it gets its end; a release whose press was ignored is ignored too.
            if (isPointerDown) {
                isPointerDown = false;
                input.PointerUp(Clamped(event.button.x, event.button.y));
            }
        } else if (ButtonIndex(event.button.button) >= 0) {
            input.SetMouseButton(ButtonIndex(event.button.button), false);
        }
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID) {
            break;
        }
        if (isPointerDown) {
            input.PointerMove(Clamped(event.motion.x, event.motion.y));
        } else {
            input.SetMousePosition(Clamped(event.motion.x, event.motion.y));
        }
        break;
    case SDL_MOUSEWHEEL:
        // Adds to the running total, since several wheel events can arrive in one pump; a flipped
        // wheel has its sign turned back.
        input.SetScrollDelta(input.ScrollDelta() +
                             event.wheel.preciseY *
                                 (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f));
        break;
    case SDL_DROPFILE:
        if (event.drop.file != nullptr) {
            input.DropFile(event.drop.file);
            // SDL allocates the dropped file's name and leaves freeing it to the receiver.
            SDL_free(event.drop.file);
        }
        break;
    case SDL_KEYDOWN:
        // Auto-repeat is dropped, so holding F11 toggles full screen once.
        if (event.key.repeat != 0) {
            break;
        }
        if (event.key.keysym.sym == FULLSCREEN_KEY) {
            outcome.isToggleFullscreen = true;
        } else if (event.key.keysym.sym == SHAKE_KEY) {
            input.Shake();
        }
        // The full-screen and shake keys are reported by name as well.
        input.PressKey(SDL_GetKeyName(event.key.keysym.sym));
        break;
    default:
        break;
    }
    return outcome;
}

} // namespace platform
