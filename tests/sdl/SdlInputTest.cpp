/*
 * Feeds hand-made SDL events to the input mapper, with no window or video, and checks what reaches
 * the game's input and application state. Positions are taken as canvas coordinates on a 1280x720
 * canvas. The mapper, input and application live through a whole test, so a drag or a key can be
 * followed over several frames. Presses and releases last for one frame, so a test must call
 * NextFrame between steps that belong to different frames.
 */
#include "platform/sdl/SdlInput.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The event is zeroed first, so fields left unset, such as the mouse id, hold 0 and the press
// counts as coming from an ordinary mouse.
SDL_Event Button(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

} // namespace

class SdlInputTest : public ::testing::Test {
protected:
    // Each event replaces the outcome, so a test must read it before feeding the next one.
    void Feed(const SDL_Event& e) { outcome = mapper.Handle(e, input, app); }
    void NextFrame() { input.BeginFrame(); }

    SdlInput mapper;
    SdlInput::Outcome outcome;
    InputState input;
    Application app;
};

TEST_F(SdlInputTest, TheLeftButtonIsTheFingerThroughEveryPhase) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360));
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    NextFrame();
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
    Feed(Motion(700, 400));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);
    EXPECT_EQ(input.Touches()[0].position, (Vector2{700, 400}));
    NextFrame();
    // Dragging off the canvas keeps the finger on its edge.
    Feed(Motion(1500, -20));
    // x = 1500 is clamped to 1279, the last column of the canvas, and y = -20 to 0.
    EXPECT_EQ(input.Touches()[0].position, (Vector2{1279, 0}));
    NextFrame();
    // A release off the canvas must still end the touch, or the finger would stay down for good.
    // The ended touch remains visible for its own frame and is gone in the next.
    Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1500, -20));
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    NextFrame();
    EXPECT_EQ(input.TouchCount(), 0);

    // Hovering moves only the mouse.
    Feed(Motion(10, 20));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_EQ(input.MousePosition(), (Vector2{10, 20}));
}

TEST_F(SdlInputTest, PressesOnTheBarsAndStrayReleasesAreIgnored) {
    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, -5)); // on the bar above the canvas
    // This release is on the canvas, but the press before it was refused, so there is no finger to
    // lift and no button-up is reported.
    Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 640, 100));
    EXPECT_EQ(input.TouchCount(), 0);
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    SDL_Event touchMouse = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 640, 360);
    touchMouse.button.which = SDL_TOUCH_MOUSEID; // a touch screen's copy of a real touch
    Feed(touchMouse);
    EXPECT_EQ(input.TouchCount(), 0);

    Feed(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 640, 360));
    // The right button is button 1 to the game and never makes a touch.
    EXPECT_TRUE(input.GetMouseButton(1));
    EXPECT_EQ(input.TouchCount(), 0);
    Feed(Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 640, 360));
    EXPECT_FALSE(input.GetMouseButton(1));
}

TEST_F(SdlInputTest, KeysWheelAndWindowEvents) {
    Feed(Key(SDLK_ESCAPE));
    EXPECT_TRUE(input.BackKeyDown());
    NextFrame();
    Feed(Key(SDLK_ESCAPE, 1)); // auto-repeat is not a new press
    EXPECT_FALSE(input.BackKeyDown());

    Feed(Key(SdlInput::SHAKE_KEY));
    // The jolt may go along x or y and in either direction, so the larger absolute part is
    // compared. It lasts one frame.
    const Vector3 jolt = input.Acceleration() - InputState::REST_ACCELERATION;
    EXPECT_GE(std::max(std::fabs(jolt.x), std::fabs(jolt.y)), 0.5f);
    NextFrame();
    EXPECT_EQ(input.Acceleration(), InputState::REST_ACCELERATION);

    Feed(Key(SDLK_F11));
    // The mapper has no window to switch, so it hands the wish back to its caller in the outcome.
    EXPECT_TRUE(outcome.isToggleFullscreen);

    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    Feed(wheel);
    Feed(wheel);
    // Wheel steps add up within a frame: 2 + 2 = 4. A flipped wheel counts the other way, so the
    // third event brings the sum back to 2.
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 4.0f);
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    Feed(wheel);
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 2.0f);

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1920;
    resize.window.data2 = 1200;
    Feed(resize);
    EXPECT_EQ(app.ScreenWidth(), 1920);
    EXPECT_EQ(app.ScreenHeight(), 1200);
    resize.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Feed(resize);
    EXPECT_EQ(outcome.pause, std::optional<bool>(true));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Checked first to show that none of the events above, minimising included, asked to quit.
    EXPECT_FALSE(app.IsQuitRequested());
    Feed(quit);
    EXPECT_TRUE(app.IsQuitRequested());
}

TEST_F(SdlInputTest, AFileDroppedOnTheWindowIsInTheFramesInput) {
    SDL_Event drop{};
    drop.type = SDL_DROPFILE;
    const char path[] = "/home/me/my save.json";
    // SDL hands over a copy the receiver frees.
    drop.drop.file = static_cast<char*>(SDL_malloc(sizeof path));
    SDL_memcpy(drop.drop.file, path, sizeof path);
    Feed(drop);
    EXPECT_EQ(input.DroppedFiles(), std::vector<std::string>{path});
    NextFrame();
    EXPECT_TRUE(input.DroppedFiles().empty());
}
