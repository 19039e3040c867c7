// A rendered frame of a busy screen: 300 visible objects, 100 of them labels, on the
// 1280x720 canvas. Run under Xvfb, e.g.
//   xvfb-run -a build/release/stratovex_bench_sdl
// The labels are drawn once before timing, so the frames measure the cached path.
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Text.h"
#include "platform/sdl/SdlFrontEnd.h"
#include "support/TestServices.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

using namespace platform;

namespace {

// The painters take the drawn size as w and h and place shapes by it, so one registration serves
// the 1280x720 background as well as the 60x44 cells.
void RegisterSprites(SpriteRegistry& sprites) {
    sprites.Register("bench/panel", [](Painter& p, float w, float h) {
        p.FillLinearGradient(0, 0, w, h, {0.3f, 0.4f, 0.6f, 1}, {0.1f, 0.15f, 0.3f, 1});
        p.StrokePolyline({{0, 0}, {w, 0}, {w, h}, {0, h}}, 2, {1, 1, 1, 0.6f}, true);
    });
    sprites.Register("bench/gem", [](Painter& p, float w, float h) {
        p.FillPolygon({{w / 2, 0}, {w, h * 0.4f}, {w * 0.8f, h}, {w * 0.2f, h}, {0, h * 0.4f}}, {1, 1, 1, 1});
        p.FillRadialGradient(w / 2, h / 2, w / 4, h / 4, {1, 1, 1, 0.8f}, {1, 1, 1, 0});
    });
    sprites.Register("bench/button", [](Painter& p, float w, float h) {
        p.FillRoundedRect(0, 0, w, h, h / 3, {0.9f, 0.6f, 0.1f, 1});
        p.FillEllipse(w * 0.15f, h / 2, h / 4, h / 4, {1, 1, 1, 1});
    });
}

// Fills the scene with fixed content: each position, text and colour comes from the loop index
// alone, so runs draw the same picture and no label changes between frames.
void BuildScreen(Scene& scene) {
    SceneObject* back = scene.CreateObject("background");
    back->pivot = {0, 0};
    back->size = {1280, 720};
    back->AddComponent<Image>()->sprite = "bench/panel";
    const char* sprites[] = {"bench/panel", "bench/gem", "bench/button", ""};
    // 199 shapes and 100 labels in a grid of 20 x 15 cells, plus the background: 300 objects.
    for (int i = 0; i < 299; ++i) {
        SceneObject* o = scene.CreateObject("item" + std::to_string(i));
        o->pivot = {0, 0};
        // The column is the remainder and the row the quotient of i by 20: item 45 lands in column
        // 5, row 2, at (320, 96). Cells are 64x48 and items 60x44, which leaves a gap of 4 between
        // neighbours.
        o->localPosition = {static_cast<float>(i % 20) * 64.0f, static_cast<float>(i / 20) * 48.0f, 0};
        o->size = {60, 44};
        if (i % 3 == 2) {
            Text* t = o->AddComponent<Text>();
            // Sizes run from 14 to 18 and the text alternates between coloured markup and Korean:
            // item 5 is size 14 with "Gold" and 685, item 8 is size 17 with "깊이 8km".
            t->SetFontSize(14 + i % 5);
            t->SetText(i % 2 ? "Gold <color=#FFD700FF>" + std::to_string(i * 137) + "</color>"
                             : "깊이 " + std::to_string(i) + "km");
        } else {
            Image* image = o->AddComponent<Image>();
            image->sprite = sprites[i % 4];
            // Among the images, every index divisible by 7 is half transparent and every one
            // divisible by 11 is filled to 0.6, so blending and partial fills are part of the
            // measured frame. Item 0 has both, item 21 only the transparency.
            image->color = {1, 0.8f, 0.6f, i % 7 == 0 ? 0.5f : 1.0f};
            image->fillAmount = i % 11 == 0 ? 0.6f : 1.0f;
        }
    }
}

void RenderFrame(benchmark::State& state, const char* driver) {
    // Asked for by name, so the window keeps it even where GL is emulated on the CPU.
    setenv("SDL_RENDER_DRIVER", driver, 1);
    // Declared before the window and the scene, which are given its log and services, so it is
    // destroyed after both of them.
    TestServices s;
    SdlFrontEnd::Options options;
    // With vsync or pacing on, the loop would time the wait for the next frame instead of the
    // drawing.
    options.window.isVsync = false;
    options.window.isPaced = false;
    std::string error;
    auto front = SdlFrontEnd::Open(options, s.log, error);
    if (!front) {
        state.SkipWithError(error.c_str());
        return;
    }
    RegisterSprites(front->Sprites());
    Scene scene(s.Get());
    BuildScreen(scene);
    std::int64_t frame = 0;
    for (int warm = 0; warm < 3; ++warm) {
        front->DrawFrame(scene, ++frame, s.input, 1.0f / 60.0f, error);
    }
    // Taken after the warm-up frames, so the first drawing of the labels is already counted. The
    // check after the loop compares against it: a single further label render means the timing
    // mixed cached and uncached work, and the run is reported as an error.
    const uint64_t labelsDrawn = front->Renderer().Labels().GetRenderCount();
    for (auto _ : state) {
        front->DrawFrame(scene, ++frame, s.input, 1.0f / 60.0f, error);
    }
    if (front->Renderer().Labels().GetRenderCount() != labelsDrawn) {
        state.SkipWithError("labels were drawn again while timing");
    }
    // The label shows the name the renderer itself gives, so the report tells which one really
    // ran.
    SDL_RendererInfo info;
    SDL_GetRendererInfo(front->Window().GetRenderer(), &info);
    state.SetLabel(info.name);
}

} // namespace

BENCHMARK_CAPTURE(RenderFrame, software, "software")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RenderFrame, opengl, "opengl")->Unit(benchmark::kMillisecond);
