/*
 * Measures two passes over a long shop-like list: building the draw list and finding the object
 * under a pointer. Both benchmarks build the same list before timing and take an argument of 0 or
 * 1 that leaves out or adds the ScrollView on the page, so each pair of results shows what
 * clipping changes. No frames are stepped here, so the list stays at the scroll offset it was
 * built with.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/scene/Button.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/Text.h"
#include "support/TestServices.h"

using namespace platform;

namespace {

constexpr int ROWS = 35;
constexpr int PARTS = 24;
// The distance from one row's top to the next, so 35 rows make a list 5407.5 high.
constexpr float ROW = 154.5f;

// A page of 35 rows of 25 objects each (a panel, labels, icons and a button), like the
// longest shop list, scrolled to its middle; with `isViewport` the page clips it.
void BuildList(Scene& scene, bool isViewport) {
    SceneObject* page = scene.CreateObject("page");
    page->pivot = {0, 0};
    page->localPosition = {200, 200, 0};
    page->size = {860, 420};
    if (isViewport) {
        page->AddComponent<ScrollView>();
    }
    SceneObject* list = page->CreateChild("list");
    list->pivot = {0, 0};
    list->size = {860, ROWS * ROW};
    auto* content = list->AddComponent<ScrollContent>();
    // The furthest scroll offset, 420 - 5407.5 = -4987.5, at which the end of the last row meets
    // the bottom edge of the page.
    content->minPosition = {0, 420 - ROWS * ROW};
    // An offset of -2703.75 puts list heights 2703.75 to 3123.75 within the page, which is rows 17
    // to 20; the other rows lie outside it.
    content->SetAnchoredPosition({0, -ROWS * ROW / 2});
    for (int i = 0; i < ROWS; ++i) {
        SceneObject* row = list->CreateChild("row" + std::to_string(i));
        row->pivot = {0, 0};
        row->localPosition = {0, i * ROW, 0};
        // Four units less than the row distance, which leaves a gap between panels.
        row->size = {860, ROW - 4};
        row->AddComponent<Image>();
        for (int j = 0; j < PARTS; ++j) {
            SceneObject* part = row->CreateChild("part" + std::to_string(j));
            part->pivot = {0, 0};
            part->localPosition = {(j % 8) * 100.0f, (j / 8) * 50.0f, 0};
            part->size = {90, 40};
            if (j % 2 == 0) {
                part->AddComponent<Text>()->SetText("label");
            } else {
                part->AddComponent<Image>();
            }
        }
        row->CreateChild("button")->AddComponent<Button>();
    }
}

// The draw list the renderer builds every frame.
void BM_DrawListOfAList(benchmark::State& state) {
    TestServices services;
    Scene scene(services.Get());
    BuildList(scene, state.range(0) != 0);
    std::vector<DrawList::Item> items;
    for (auto _ : state) {
        DrawList::Build(scene, items);
        benchmark::DoNotOptimize(items.data());
    }
    // The size of the last list built, so the two variants can be compared by items drawn as well
    // as by time.
    state.counters["items"] = static_cast<double>(items.size());
}
BENCHMARK(BM_DrawListOfAList)->ArgName("viewport")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What a press or a wheel turn costs to find its target.
void BM_PointerTargetInAList(benchmark::State& state) {
    TestServices services;
    Scene scene(services.Get());
    BuildList(scene, state.range(0) != 0);
    for (auto _ : state) {
        // The page spans 200 to 1060 across and 200 to 620 down, so this point is over the list
        // with and without the viewport.
        benchmark::DoNotOptimize(HitTest::PointerTarget(scene, {500, 400}));
    }
}
BENCHMARK(BM_PointerTargetInAList)->ArgName("viewport")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
