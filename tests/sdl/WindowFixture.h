#pragma once

#include "TestDisplay.h"
#include "support/TestServices.h"

#include "platform/scene/Scene.h"
#include "platform/sdl/SdlFrontEnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// A real window on the test display with an empty scene; Capture() draws the scene into
// the canvas and reads it back.
class WindowFixture : public ::testing::Test {
protected:
    struct Rgb {
        int r = 0;
        int g = 0;
        int b = 0;
    };

    void SetUp() override {
        ASSERT_TRUE(EnsureTestDisplay()) << "no X display and Xvfb cannot start";
        options.window.isPaced = false;
        options.window.isVsync = false;
        Open();
    }

    void Open() {
        front.reset();
        std::string error;
        front = platform::SdlFrontEnd::Open(options, log, error);
        ASSERT_NE(front, nullptr) << error;
        scene = std::make_unique<platform::Scene>(services.Get());
    }

    void TearDown() override {
        scene.reset();
        front.reset();
    }

    std::vector<uint8_t> Capture() {
        std::vector<uint8_t> pixels = front->CaptureFrame(*scene);
        EXPECT_EQ(pixels.size(), 1280u * 720u * 4u);
        return pixels;
    }

    // The scene drawn by `renderer` straight into the window (only what changed, if asked),
    // read back.
    std::vector<uint8_t> DrawnBy(platform::SceneRenderer& renderer, const platform::Scene& shown,
                                 bool isChangesOnly) {
        renderer.Prepare(shown);
        front->Window().BeginFrame(false);
        renderer.DrawPrepared(isChangesOnly);
        std::vector<uint8_t> px(1280u * 720u * 4u);
        EXPECT_EQ(SDL_RenderReadPixels(front->Window().GetRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32,
                                       px.data(), 1280 * 4),
                  0);
        return px;
    }

    static Rgb Pixel(const std::vector<uint8_t>& px, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * 1280 + x) * 4;
        return {px[i], px[i + 1], px[i + 2]};
    }

    // A canvas object whose box has its top-left corner at (x, y).
    platform::SceneObject* Box(const std::string& name, float x, float y, float w, float h,
                               platform::SceneObject* parent = nullptr) {
        platform::SceneObject* o = scene->CreateObject(name, parent);
        o->pivot = {0.0f, 0.0f};
        o->localPosition = {x, y, 0.0f};
        o->size = {w, h};
        return o;
    }

    TestServices services;
    platform::MemoryLog log;
    platform::SdlFrontEnd::Options options;
    std::unique_ptr<platform::SdlFrontEnd> front;
    std::unique_ptr<platform::Scene> scene;
};
