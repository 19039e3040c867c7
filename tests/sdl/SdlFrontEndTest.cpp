/*
 * Drives the whole SDL front end against a real X display: tests build a small scene, draw frames
 * through it and judge the result by pixels, counters, logs or window state. The window, scene and
 * services come from the fixture, already open when a test starts; a test that needs other options
 * sets them first and calls Open again. Some tests read the renderer's own pixels, while others
 * use ImageMagick and xdotool to see and act as the desktop does. Since the X server answers
 * asynchronously, those tests wait or poll before they check.
 */
#include "WindowFixture.h"
#include "support/ShellOutput.h"

#include "platform/scene/Image.h"
#include "platform/scene/Text.h"

#include <SDL_syswm.h>

#include "support/TempFolder.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <utility>

using namespace platform;

class SdlFrontEndTest : public WindowFixture {
protected:
    // The square spans x 600 to 680 and y 300 to 380 on a white 1280x720 canvas, so (640, 340) is
    // its centre and (10, 10) is plain backdrop. Tests below rely on these positions.
    void AddRedSquare() {
        Box("backdrop", 0, 0, 1280, 720)->AddComponent<Image>()->color = {1, 1, 1, 1};
        Box("square", 600, 300, 80, 80)->AddComponent<Image>()->color = {1, 0, 0, 1};
    }

    // Runs frames through the front end as the game's loop does.
    void DrawFrames(std::int64_t from, std::int64_t to) {
        // Both ends are included, so DrawFrames(3, 4) draws two frames. A failed assertion in here
        // leaves only this helper; the calling test carries on.
        for (std::int64_t f = from; f <= to; ++f) {
            std::string error;
            front->PumpEvents(services.input, services.app);
            ASSERT_TRUE(front->DrawFrame(*scene, f, services.input, 1.0f / 60.0f, error)) << error;
        }
    }

    // Returns 0 when SDL cannot give the window's details, which is why callers compare the id
    // with "0" before handing it to a shell command.
    unsigned long XWindowId() const {
        SDL_SysWMinfo info;
        // SDL_GetWindowWMInfo reads the version from the struct to learn its layout, so it must be
        // filled in before the call.
        SDL_VERSION(&info.version);
        return SDL_GetWindowWMInfo(front->Window().GetWindow(), &info) ? info.info.x11.window : 0;
    }
};

TEST_F(SdlFrontEndTest, ScreenshotIsWrittenAtItsFrameOnly) {
    const TempFolder folder;
    const std::filesystem::path shot = folder / "shot.png";
    options.screenshotPath = shot.string();
    options.screenshotFrame = 3;
    ASSERT_NO_FATAL_FAILURE(Open());
    AddRedSquare();

    // Frames 1 and 2 come before the chosen frame 3, so no file may exist yet.
    DrawFrames(1, 2);
    EXPECT_FALSE(std::filesystem::exists(shot));
    DrawFrames(3, 4);
    ASSERT_TRUE(std::filesystem::exists(shot));
    EXPECT_TRUE(front->IsScreenshotWritten());
    EXPECT_EQ(ShellOutput("convert '" + shot.string() + "' -format '%w %h' info:"), "1280 720");
    // The expected bytes contain zeros, so the string is built with an explicit length; a plain
    // literal would end after its first byte. White, checked below, has no zero byte and needs no
    // length.
    EXPECT_EQ(ShellOutput("convert '" + shot.string() + "' -crop 1x1+640+340 -depth 8 rgb:-"),
              std::string("\xff\0\0", 3));
    EXPECT_EQ(ShellOutput("convert '" + shot.string() + "' -crop 1x1+10+10 -depth 8 rgb:-"), "\xff\xff\xff");

    // An unwritable path is reported, not fatal.
    options.screenshotPath = "/nonexistent-dir/shot.png";
    options.screenshotFrame = 1;
    ASSERT_NO_FATAL_FAILURE(Open());
    std::string error;
    EXPECT_FALSE(front->DrawFrame(*scene, 1, services.input, 0.016f, error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

TEST_F(SdlFrontEndTest, ResizedWindowKeepsTheCanvasLetterboxedAndMapsThePointer) {
    AddRedSquare();
    // Square, and in the corner of the screen so that all of it can be captured.
    SDL_SetWindowPosition(front->Window().GetWindow(), 0, 0);
    SDL_SetWindowSize(front->Window().GetWindow(), 1000, 1000);
    SDL_Rect rect{};
    // The window manager applies the new size in its own time, so frames are pumped for up to 50
    // rounds of 10 ms until the canvas rectangle reports it.
    for (int i = 0; i < 50 && rect.w != 1000; ++i) {
        DrawFrames(1, 1);
        SDL_Delay(10);
        rect = front->Window().GetCanvasRect();
    }
    DrawFrames(1, 5); // the GL drawable follows the new size within a frame or two
    // 1000 x 562 in the middle, black bars above and below.
    EXPECT_EQ(rect.x, 0);
    // The canvas scales by 1000 / 1280 = 0.78125, so its height is 720 * 0.78125 = 562.5, cut to
    // 562. The remaining 438 rows are split evenly, which puts the top at 219.
    EXPECT_EQ(rect.w, 1000);
    EXPECT_EQ(rect.h, 562);
    EXPECT_EQ(rect.y, 219);
    EXPECT_EQ(services.app.ScreenWidth(), 1000);
    EXPECT_EQ(services.app.ScreenHeight(), 1000);

    // What the X server shows: bars black, the canvas white, the square red in its middle.
    const std::string id = std::to_string(XWindowId());
    ASSERT_NE(id, "0");
    auto xpixel = [&](int x, int y) {
        return ShellOutput("import -window " + id + " -crop 1x1+" + std::to_string(x) + "+" +
                           std::to_string(y) + " -depth 8 rgb:- 2>/dev/null");
    };
    // The canvas covers rows 219 to 780, so y = 100 and y = 900 lie on the bars. Window point
    // (500, 500) maps back to about (640, 360), inside the red square.
    EXPECT_EQ(xpixel(500, 100), std::string("\0\0\0", 3));
    EXPECT_EQ(xpixel(500, 900), std::string("\0\0\0", 3));
    EXPECT_EQ(xpixel(100, 300), "\xff\xff\xff");
    EXPECT_EQ(xpixel(500, 500), std::string("\xff\0\0", 3));

    // A real click at the window's centre lands on the canvas centre; one on a bar is ignored.
    ShellOutput("xdotool mousemove --window " + id + " 500 100 click 1");
    SDL_Delay(100);
    DrawFrames(1, 1);
    EXPECT_EQ(services.input.TouchCount(), 0);
    ShellOutput("xdotool mousemove --window " + id + " 500 500 mousedown 1");
    SDL_Delay(100);
    // Starts a fresh input frame before the press is pumped, so that its touch is still in the
    // Began phase when checked.
    services.input.BeginFrame();
    DrawFrames(1, 1);
    ASSERT_EQ(services.input.TouchCount(), 1);
    EXPECT_EQ(services.input.Touches()[0].phase, TouchPhase::Began);
    // One window pixel covers 1.28 canvas pixels and the canvas top is rounded, so the mapped
    // position can only be expected to within a couple of pixels.
    EXPECT_NEAR(services.input.Touches()[0].position.x, 640, 2);
    EXPECT_NEAR(services.input.Touches()[0].position.y, 360, 2);
    // The button state belongs to the X server, so without this release it would stay pressed
    // after the test.
    ShellOutput("xdotool mouseup 1");
}

TEST_F(SdlFrontEndTest, RealKeysReachTheGameAndTheEnvironmentIsLeftAsItWas) {
    // Opening the window empties X's compose table for itself only.
    EXPECT_EQ(std::getenv("XCOMPOSEFILE"), nullptr);
    // The first check covered a variable that was unset; this one gives it a value and opens
    // again, as a restore must bring back the old value and not merely unset it.
    setenv("XCOMPOSEFILE", "/players/own/compose", 1);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(std::getenv("XCOMPOSEFILE"), nullptr);
    EXPECT_STREQ(std::getenv("XCOMPOSEFILE"), "/players/own/compose");
    unsetenv("XCOMPOSEFILE");
    AddRedSquare();
    DrawFrames(1, 1);

    const std::string id = std::to_string(XWindowId());
    ASSERT_NE(id, "0");
    // Waits until the window really has the focus, so that the keys sent next are not lost.
    ShellOutput("xdotool windowfocus --sync " + id);
    for (const char* key : {"Escape", "a", "Return"}) {
        // Clears the previous key's press, so each key is judged on its own.
        services.input.BeginFrame();
        ShellOutput(std::string("xdotool key --window ") + id + " " + key);
        bool isSeen = false;
        for (int i = 0; i < 50 && !isSeen; ++i) {
            SDL_Delay(10);
            front->PumpEvents(services.input, services.app);
            // Going through the key code turns xdotool's name into SDL's own spelling: "a" becomes
            // "A", the name the input is asked for.
            isSeen = services.input.GetKeyDown(SDL_GetKeyName(SDL_GetKeyFromName(key)));
        }
        EXPECT_TRUE(isSeen) << key;
    }
}

TEST_F(SdlFrontEndTest, VibrationShakesThePictureBriefly) {
    AddRedSquare();
    const std::vector<uint8_t> still = Capture();
    services.input.RequestVibration();
    std::string error;
    // The request is taken by the next frame drawn through the front end.
    ASSERT_TRUE(front->DrawFrame(*scene, 1, services.input, 0.0f, error));
    const std::vector<uint8_t> shaken = Capture();
    EXPECT_NE(still, shaken);
    // The frames drawn so far passed a time step of 0, which kept the shake from running down.
    // These 30 steps of 1/60 s let it end, and the picture must then match the first capture
    // exactly.
    for (int f = 0; f < 30; ++f) { // half a second, longer than the shake
        ASSERT_TRUE(front->DrawFrame(*scene, 2 + f, services.input, 1.0f / 60.0f, error));
    }
    EXPECT_EQ(Capture(), still);
}

TEST_F(SdlFrontEndTest, WithReducedMotionVibrationLeavesThePictureStill) {
    AddRedSquare();
    const std::vector<uint8_t> still = Capture();
    std::string error;
    services.input.RequestVibration();
    ASSERT_TRUE(front->DrawFrame(*scene, 1, services.input, 0.0f, error));
    ASSERT_NE(Capture(), still) << "a shake under way";
    // Time steps stay at 0 throughout, so the shake cannot have run out by itself: only the switch
    // can explain the still picture.
    scene->isReducedMotion = true;
    ASSERT_TRUE(front->DrawFrame(*scene, 2, services.input, 0.0f, error));
    EXPECT_EQ(Capture(), still) << "the switch stops it at once";
    services.input.RequestVibration();
    ASSERT_TRUE(front->DrawFrame(*scene, 3, services.input, 0.0f, error));
    EXPECT_EQ(Capture(), still);
}

TEST_F(SdlFrontEndTest, MissingFontsFallBackOrLeaveTheGameWithoutText) {
    options.fontFamily = "NoSuchFontFamilyAtAll";
    ASSERT_NO_FATAL_FAILURE(Open());
    // Exactly one line is expected: the missing family is reported once, and text still works
    // through the fallback font.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("NoSuchFontFamilyAtAll is missing"), std::string::npos);
    EXPECT_TRUE(front->Fonts().IsAvailable());

    log.lines.clear();
    options.fallbackFont = "";
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("no text"), std::string::npos);
    EXPECT_FALSE(front->Fonts().IsAvailable());
    AddRedSquare();
    Box("label", 0, 0, 400, 100)->AddComponent<Text>()->SetText("still runs");
    const std::vector<uint8_t> px = Capture();
    // The square shows that drawing goes on without fonts, and the render count of 0 shows that
    // the label was never rasterised.
    EXPECT_EQ(Pixel(px, 640, 340).r, 255);
    EXPECT_EQ(front->Renderer().Labels().GetRenderCount(), 0u);
}

TEST_F(SdlFrontEndTest, F11TogglesFullScreen) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F11;
    key.key.windowID = SDL_GetWindowID(front->Window().GetWindow());
    // SDL_PushEvent copies the event, so the same one can be pushed twice: the first press enters
    // full screen and the second leaves it.
    for (bool expected : {true, false}) {
        SDL_PushEvent(&key);
        front->PumpEvents(services.input, services.app);
        EXPECT_EQ(front->Window().IsFullscreen(), expected);
    }
}

TEST_F(SdlFrontEndTest, ARequestedWindowSizeIsTakenOnceAndKeptOnTheScreen) {
    SDL_Window* window = front->Window().GetWindow();
    auto sizeAfter = [&](int width, int height) {
        services.app.RequestWindowSize(width, height);
        int w = 0;
        int h = 0;
        // Runs all 50 rounds without stopping early, so the size returned is the one the window
        // settled on, not one it passed through.
        for (int i = 0; i < 50; ++i) {
            front->PumpEvents(services.input, services.app);
            SDL_GetWindowSize(window, &w, &h);
            SDL_Delay(10);
        }
        return std::pair{w, h};
    };
    EXPECT_EQ(sizeAfter(640, 360), std::pair(640, 360));
    EXPECT_FALSE(services.app.TakeWindowSizeRequest()) << "the request was not taken";
    // Twice the screen's width: the test screen is 1920x1200, so the canvas's shape at full width.
    EXPECT_EQ(sizeAfter(3840, 2160), std::pair(1920, 1080));
}

TEST_F(SdlFrontEndTest, AWindowOpenedLargerThanTheScreenIsFittedToIt) {
    // A size stored on a larger screen: twice the 1920x1200 test screen's width.
    options.window.width = 3840;
    options.window.height = 2160;
    ASSERT_NO_FATAL_FAILURE(Open());
    int w = 0;
    int h = 0;
    // Starting from 0 by 0 guarantees at least one pump. 3840x2160 shrinks by half to 1920x1080,
    // which also fits the screen's 1200 rows.
    for (int i = 0; i < 50 && std::pair(w, h) != std::pair(1920, 1080); ++i) {
        front->PumpEvents(services.input, services.app);
        SDL_GetWindowSize(front->Window().GetWindow(), &w, &h);
        SDL_Delay(10);
    }
    EXPECT_EQ(std::pair(w, h), std::pair(1920, 1080));
}

TEST_F(SdlFrontEndTest, OnlyFramesThatChangeThePictureAreDrawn) {
    AddRedSquare();
    SceneObject* square = scene->Find("square");
    ASSERT_NE(square, nullptr);
    Text* label = Box("label", 10, 10, 300, 40)->AddComponent<Text>();
    label->SetText("one");

    DrawFrames(1, 3);
    // Frame 1 is drawn because nothing has been shown yet; frames 2 and 3 find the same picture
    // and are skipped.
    EXPECT_EQ(front->GetDrawnFrames(), 1u);
    EXPECT_EQ(front->GetSkippedFrames(), 2u);

    // Each kind of change shows on the next frame: colour, position, text, visibility.
    const std::vector<std::function<void()>> changes = {
        [&] {
            square->GetComponent<Image>()->color = {0, 0, 1, 1};
        },
        [&] { square->localPosition.x += 1.0f; },
        [&] { label->SetText("two"); },
        [&] { square->SetActive(false); },
    };
    // Each change gets two frames, of which only the first may be drawn. The count therefore grows
    // by one per round, from 2 after the first change to 5 after the fourth.
    for (size_t i = 0; i < changes.size(); ++i) {
        changes[i]();
        DrawFrames(1, 2);
        EXPECT_EQ(front->GetDrawnFrames(), 2u + i) << "change " << i;
    }

    // A still picture is still repainted now and then.
    const uint64_t drawn = front->GetDrawnFrames();
    // With nothing changing, a run of REFRESH_FRAMES frames holds exactly one repaint.
    DrawFrames(1, SdlFrontEnd::REFRESH_FRAMES);
    EXPECT_EQ(front->GetDrawnFrames(), drawn + 1);
}

TEST_F(SdlFrontEndTest, WithoutAGraphicsDeviceTheSoftwareRendererIsTakenWithoutLoadingOpenGl) {
    std::error_code error;
    // The error_code overload keeps a failed lookup from throwing.
    if (std::filesystem::exists("/dev/nvidia0", error) || std::filesystem::exists("/dev/dri", error)) {
        GTEST_SKIP() << "this machine has a graphics device";
    }
    // SDL lets this variable decide the renderer, so the automatic choice cannot be tested while
    // it is set.
    if (const char* chosen = std::getenv("SDL_RENDER_DRIVER"); chosen != nullptr && *chosen != '\0') {
        GTEST_SKIP() << "the renderer is chosen by SDL_RENDER_DRIVER";
    }
    SDL_RendererInfo info;
    ASSERT_EQ(SDL_GetRendererInfo(front->Window().GetRenderer(), &info), 0);
    EXPECT_STREQ(info.name, "software");
    // Lists every file mapped into this process. A library that was loaded and then not used would
    // still appear here, which the renderer's name alone would not reveal.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        EXPECT_EQ(line.find("libGLX_mesa"), std::string::npos) << line;
        EXPECT_EQ(line.find("libLLVM"), std::string::npos) << line;
    }
}

TEST_F(SdlFrontEndTest, WhatNothingOpaqueCoversIsClearedEachFrameSoAMovedItemLeavesNoTrace) {
    Box("left half", 0, 0, 640, 720)->AddComponent<Image>()->color = {1, 1, 1, 1};
    SceneObject* square = Box("square", 700, 300, 80, 80);
    square->AddComponent<Image>()->color = {1, 0, 0, 1};
    auto shown = [&] {
        // Reads what the front end's last frame left in the renderer, without drawing again. The
        // loop below checks this and a fresh Capture alike.
        std::vector<uint8_t> px(1280u * 720u * 4u);
        EXPECT_EQ(SDL_RenderReadPixels(front->Window().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       px.data(), 1280 * 4),
                  0);
        return px;
    };
    DrawFrames(1, 1);
    EXPECT_EQ(Pixel(shown(), 710, 310).r, 255);
    // The square leaves x 700 to 780 for 900 to 980. No image lies beneath either place, so the
    // old pixels go only if the frame is cleared.
    square->localPosition = {900, 300, 0};
    DrawFrames(2, 2);
    for (const std::vector<uint8_t>& px : {shown(), Capture()}) {
        const Rgb was = Pixel(px, 710, 310);
        EXPECT_EQ(was.r + was.g + was.b, 0) << "where the square was";
        EXPECT_EQ(Pixel(px, 910, 310).r, 255);
        EXPECT_EQ(Pixel(px, 100, 100).g, 255);
        const Rgb beside = Pixel(px, 1200, 700);
        EXPECT_EQ(beside.r + beside.g + beside.b, 0);
    }
}
