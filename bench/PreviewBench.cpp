// The upgrade popup open over the main scene, headless: its page's shop list is rewritten
// every frame. The target is a frame under 10 µs (median).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchWorld.h"
#include "game/economy/EquipKind.h"
#include "game/world/GameManager.h"

namespace {

// A game under way: some levels bought on every line, gold enough for some of the rest.
void ShapeGame(BenchWorld& world) {
    world.Step();
    GameData& data = world.Data();
    data.m_dUserGold = 5e6;
    data.m_iDrillLv = data.m_iPowerLv = data.m_iEngineLv = 4;
    data.m_iFactoryLv[0] = data.m_iCargoLv[0] = 8;
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        data.arMineralState[0].state[m] = 40 * m;
    }
    world.Step();
}

// Arg: the page (0 drill ... 4 cargo).
void BM_UpgradePopupFrame(benchmark::State& state) {
    BenchWorld world("upgrade-popup");
    ShapeGame(world);
    GameManager::instance->ShowPopup(
        std::string(EquipKind::UPGRADE_PAGES[static_cast<size_t>(state.range(0))]));
    world.Step();
    for (auto _ : state) {
        world.Step();
    }
}
BENCHMARK(BM_UpgradePopupFrame)->DenseRange(0, 4)->Repetitions(5)->ReportAggregatesOnly(true);

// The factory page with the mouse moving down the list a row a frame: each frame previews
// another level (stage, camera and comparison line).
void BM_UpgradePopupFramePointing(benchmark::State& state) {
    BenchWorld world("upgrade-popup-pointing");
    ShapeGame(world);
    GameManager::instance->ShowPopup("upgradeFactory");
    world.Step();
    int row = 0;
    for (auto _ : state) {
        world.MoveMouse({700.0f, 210.0f + 154.5f * static_cast<float>(row)});
        world.Step();
        row = (row + 1) % 2;
    }
}
BENCHMARK(BM_UpgradePopupFramePointing)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
