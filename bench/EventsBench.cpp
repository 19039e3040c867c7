#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/world/GameManager.h"

namespace {

// The main scene with every event on screen at once: rain, four waiting cubes, a hovering
// UFO and a walking hero.
class BusyWorld : public BenchWorld {
public:
    BusyWorld() : BenchWorld("events") {
        GameData& data = Data();
        data.m_iTutorial = 1;
        Step();
        GameManager& gm = *GameManager::instance;
        data.m_dUserGold = 5e6;
        gm.m_fKMeter = 21;
        gm.m_fMineralTotalCount = gm.m_fCargoSize;
        gm.CheckRain();
        for (int i = 0; i < GameManager::CUBE_SLOTS; ++i) {
            gm.m_fCubeDelayTime = 0;
            gm.CheckCubeFind(3);
        }
        gm.CheckUFO();
        data.m_dTouchCount = 1500;
        for (int i = 0; i < 90; ++i) {
            Step();
        }
        data.m_dTouchCount = 1501;
        // Long enough to stay for every iteration.
        for (float& t : gm.m_fCubeTime) {
            t = 1e9f;
        }
        gm.m_fTimeUFO = 1e9f;
        gm.m_fHeroTime = 1e9f;
        gm.m_fRainTime[gm.m_iNowPlanet] = 1e9f;
    }
};

void BM_EventsFrame(benchmark::State& state) {
    BusyWorld world;
    for (auto _ : state) {
        world.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventsFrame)->Repetitions(5)->ReportAggregatesOnly(true);

// Two frames: a touch and its release.
void BM_EventsTouch(benchmark::State& state) {
    BusyWorld world;
    for (auto _ : state) {
        world.Touch({640.0f, 400.0f});
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventsTouch)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
