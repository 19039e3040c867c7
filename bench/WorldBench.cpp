#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/world/GameManager.h"

namespace {

// The main scene over the built-in content, a game well under way on planet 1: deep,
// upgraded, a part-filled cargo, labs bought, no popup open.
class MidGame : public BenchWorld {
public:
    MidGame() : BenchWorld("world") {
        Step();
        GameData& data = Data();
        data.m_dUserGold = 5e8;
        data.m_dUserStar = 300;
        data.m_iDrillLv = data.m_iPowerLv = data.m_iEngineLv = 6;
        data.m_iFactoryLv[1] = data.m_iCargoLv[1] = 12;
        data.m_fKMeter[1] = 540;
        for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
            data.arMineralState[1].state[m] = 3 * m;
        }
        for (int lab : {0, 1, 10, 12}) {
            data.arLabState[0].state[lab] = 1;
        }
        GameManager::instance->ChangePlanetSprite(1);
        Step();
    }
};

// A new game left to play by itself, as a headless fast-forward runs it: items per second
// are frames per second (at least 200,000 wanted).
void BM_WorldFrameNewGame(benchmark::State& state) {
    BenchWorld game("world-new");
    game.Step();
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrameNewGame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldFrame(benchmark::State& state) {
    MidGame game;
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrame)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldFrameUpgradePageOpen(benchmark::State& state) {
    MidGame game;
    GameManager::instance->ShowPopup("upgradeFactory");
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrameUpgradePageOpen)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
