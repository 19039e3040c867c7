#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/MainScene.h"
#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneRunner.h"
#include "support/TestServices.h"

// The main scene over the built-in content, run headless in a data folder of its own, for a
// benchmark to shape and then step frame by frame. The opening story counts as seen.
class BenchWorld {
public:
    explicit BenchWorld(const std::string& name)
        : m_folder(std::filesystem::temp_directory_path() / ("stratovex-" + name + "-bench")) {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        MainScene::Config config;
        config.dataFolder = m_folder;
        m_runner = std::make_unique<platform::SceneRunner>(m_services.Get());
        m_runner->RegisterScene(MainScene::NAME,
                                [config](platform::Scene& scene) { MainScene::Build(scene, config); });
        m_runner->LoadScene(MainScene::NAME);
        Data().m_iOpState = 1;
    }
    BenchWorld(const BenchWorld&) = delete;
    BenchWorld& operator=(const BenchWorld&) = delete;
    ~BenchWorld() {
        m_runner.reset();
        std::filesystem::remove_all(m_folder);
    }

    GameData& Data() const { return GameDataManager::instance->gameData; }
    const platform::Scene& GetScene() const { return m_runner->GetScene(); }
    // A game well under way on planet 1: deep, upgraded, a part-filled cargo, labs 0, 1,
    // 10 and 12 bought, no popup open.
    void ShapeMidGame() {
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
    void Step() {
        m_services.BeginInput();
        m_runner->StepFrame(TestServices::DEFAULT_DT);
    }
    // The mouse rests at a canvas point from the next frame on.
    void MoveMouse(const platform::Vector2& point) { m_services.input.SetMousePosition(point); }
    // Two frames: a finger lands on the point, then lifts.
    void Touch(const platform::Vector2& point) {
        m_services.BeginInput();
        m_services.input.PointerDown(point);
        m_runner->StepFrame(TestServices::DEFAULT_DT);
        m_services.BeginInput();
        m_services.input.PointerUp(point);
        m_runner->StepFrame(TestServices::DEFAULT_DT);
    }
    // One frame: a finger lands on the point and stays there.
    void Press(const platform::Vector2& point) {
        m_services.BeginInput();
        m_services.input.PointerDown(point);
        m_runner->StepFrame(TestServices::DEFAULT_DT);
    }

private:
    TestServices m_services;
    std::filesystem::path m_folder;
    std::unique_ptr<platform::SceneRunner> m_runner;
};
