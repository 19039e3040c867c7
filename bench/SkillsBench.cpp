#include <benchmark/benchmark.h>

#include "BenchWorld.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillOneTouchManager.h"
#include "game/world/GameManager.h"

namespace {

// A mid-game frame on planet 1 with the three timed skills running (the clock stands still,
// so they never end) and the one-touch skill running with a finger held on the ground, so a
// tap is produced every few frames.
void BM_WorldFrameSkillsRunning(benchmark::State& state) {
    BenchWorld game("skills");
    game.Step();
    GameData& data = game.Data();
    data.m_dUserGold = 5e8;
    data.m_iDrillLv = data.m_iPowerLv = data.m_iEngineLv = 6;
    data.m_iFactoryLv[1] = data.m_iCargoLv[1] = 12;
    data.m_fKMeter[1] = 540;
    for (int lab : {0, 1, 10, 12}) {
        data.arLabState[0].state[lab] = 1;
    }
    for (int lab : {7, 8, 9}) {
        data.arLabState[0].state[lab] = 5;
    }
    GameManager::instance->ChangePlanetSprite(1);
    SkillManager::instance->OnClickGold();
    SkillManager::instance->OnClickAuto();
    SkillManager::instance->OnClickSpeed();
    data.m_iOneSkillLevel = 50;
    SkillOneTouchManager::instance->OneSkillAplye();
    game.Step();
    game.Press({640, 420});
    for (auto _ : state) {
        if (!SkillOneTouchManager::instance->isUseSkill) {
            SkillOneTouchManager::instance->OneSkillAplye();
        }
        game.Step();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["drill"] = SkillManager::instance->m_fDrillSpeed;
    state.counters["touches"] = data.m_dTouchCount;
}
BENCHMARK(BM_WorldFrameSkillsRunning)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
