#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/MainScene.h"
#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

namespace {

// The main scene with every event on screen at once: rain, four waiting cubes, a hovering
// UFO and a walking hero.
class BusyWorld {
public:
    BusyWorld() : m_folder(std::filesystem::temp_directory_path() / "stratovex-events-bench") {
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
    ~BusyWorld() {
        m_runner.reset();
        std::filesystem::remove_all(m_folder);
    }
    void Step() {
        m_services.BeginInput();
        m_runner->StepFrame(TestServices::DEFAULT_DT);
    }
    // A frame in which a finger lands on the middle of the screen: the hit test runs.
    void TouchStep() {
        m_services.BeginInput();
        m_services.input.PointerDown({640.0f, 400.0f});
        m_runner->StepFrame(TestServices::DEFAULT_DT);
        m_services.BeginInput();
        m_services.input.PointerUp({640.0f, 400.0f});
        m_runner->StepFrame(TestServices::DEFAULT_DT);
    }

private:
    TestServices m_services;
    std::filesystem::path m_folder;
    std::unique_ptr<platform::SceneRunner> m_runner;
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
        world.TouchStep();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EventsTouch)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
