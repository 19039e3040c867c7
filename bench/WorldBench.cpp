#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/MainScene.h"
#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

namespace {

// The main scene over the built-in content, a game well under way on planet 1: deep,
// upgraded, a part-filled cargo, labs bought, no popup open.
class MidGame {
public:
    MidGame() : m_folder(std::filesystem::temp_directory_path() / "stratovex-world-bench") {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        MainScene::Config config;
        config.dataFolder = m_folder;
        m_runner = std::make_unique<platform::SceneRunner>(m_services.Get());
        m_runner->RegisterScene(MainScene::NAME,
                                [config](platform::Scene& scene) { MainScene::Build(scene, config); });
        m_runner->LoadScene(MainScene::NAME);
        GameData& data = GameDataManager::instance->gameData;
        data.m_iOpState = 1;
        Step();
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
    ~MidGame() {
        m_runner.reset();
        std::filesystem::remove_all(m_folder);
    }
    void Step() {
        m_services.BeginInput();
        m_runner->StepFrame(TestServices::DEFAULT_DT);
    }

private:
    TestServices m_services;
    std::filesystem::path m_folder;
    std::unique_ptr<platform::SceneRunner> m_runner;
};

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
