#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/quests/QuestManager.h"
#include "game/world/GameManager.h"

namespace {

// The mid-game world, 120 quests into the chain: the board shows quests 120..129 with some
// progress on them, and the checks run on all ten every frame.
class QuestMidGame : public BenchWorld {
public:
    QuestMidGame() : BenchWorld("quest") {
        ShapeMidGame();
        std::vector<GameDataQuestState>& quests = Data().arQuestState;
        for (int q = 0; q < 120; ++q) {
            quests[size_t(q)].state[2] = QuestManager::QUEST_COMPLETE_END;
        }
        quests[121].state[1] = 3;
        QuestManager::instance->SetQuestInfo();
        Step();
    }
};

// One frame with the quest board open, which rebuilds the board every frame.
void BM_QuestFrameBoardShown(benchmark::State& state) {
    QuestMidGame game;
    GameManager::instance->ShowPopup("quest");
    game.Step();
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuestFrameBoardShown)->Repetitions(5)->ReportAggregatesOnly(true);

// The same game left to play by itself with the board closed, as a headless fast-forward
// runs it: items per second are frames per second (at least 500,000 wanted).
void BM_QuestFastForward(benchmark::State& state) {
    QuestMidGame game;
    for (auto _ : state) {
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuestFastForward)->Repetitions(5)->ReportAggregatesOnly(true);

// The quest step of a frame alone, board closed: its share of the frames above.
void BM_QuestChecks(benchmark::State& state) {
    QuestMidGame game;
    QuestManager& quests = *QuestManager::instance;
    for (auto _ : state) {
        quests.CheckQuestComplete();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuestChecks)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with the board open, rebuilt after the checks.
void BM_QuestChecksBoardShown(benchmark::State& state) {
    QuestMidGame game;
    GameManager::instance->ShowPopup("quest");
    QuestManager& quests = *QuestManager::instance;
    for (auto _ : state) {
        quests.CheckQuestComplete();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QuestChecksBoardShown)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
