#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/labs/LabManager.h"
#include "game/world/GameManager.h"

namespace {

// A game well under way with more labs bought, minerals on every planet and a full
// history log.
class LabGame : public BenchWorld {
public:
    LabGame() : BenchWorld("labs") {
        ShapeMidGame();
        GameData& data = Data();
        data.m_dUserStar = 3000;
        for (int p = 0; p < GameData::PLANET_CNT; ++p) {
            for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
                data.arMineralState[p].state[m] = 3 * m + p;
            }
        }
        for (int lab : {7, 15}) {
            data.arLabState[0].state[lab] = 1;
        }
        for (int n = 0; n < GameData::HISTORY_MAX; ++n) {
            LabManager::instance->AddHistory(n % 2 == 0 ? 0 : 9, n % 2 == 0 ? -1 : 5, 1234.0 * n);
        }
        Step();
    }
};

// One frame with the lab popup open on a page: 0 list, 1 ship info, 2 minerals (its
// counts refreshed every frame), 3 history.
void BM_WorldFrameLabPageOpen(benchmark::State& state) {
    static constexpr const char* PAGES[] = {"lab", "labInfo", "labMineral", "labHistory"};
    LabGame game;
    GameManager::instance->ShowPopup(PAGES[state.range(0)]);
    game.Step();
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WorldFrameLabPageOpen)->DenseRange(0, 3)->Repetitions(5)->ReportAggregatesOnly(true);

// One history report into a full log: the entry's texts composed, the oldest dropped.
void BM_AddHistory(benchmark::State& state) {
    LabGame game;
    LabManager& labs = *LabManager::instance;
    double value = 1000;
    for (auto _ : state) {
        labs.AddHistory(19, 2, value);
        value += 100;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AddHistory)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
