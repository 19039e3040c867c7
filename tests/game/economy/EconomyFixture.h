#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/ShellSceneBuilder.h"
#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "support/TempFolder.h"
#include "support/TestServices.h"

// A data owner in a headless scene over small generated tables, beside a game controller
// whose frame does not run (set its planet, sale multiplier and sell button's state) and
// the sound controller, saving to a temp folder.
class EconomyFixture : public testing::Test {
protected:
    using Cells = std::vector<std::pair<std::string, std::string>>;

    static constexpr int LINE_ROWS = GameData::LINE_LEVEL_CNT + 1;
    static constexpr int FC_ROWS = 4 * ContentFiles::PLANET_ROW_STRIDE + GameData::FC_LEVEL_CNT + 1;

    // One table of `rows` rows under `rowPath`, each row's cells from `cells(row)`.
    static void LoadTable(DataTable& table, std::string_view rowPath, int rows,
                          const std::function<Cells(int)>& cells) {
        std::vector<std::string> parts;
        for (size_t start = 0, end = 0; start <= rowPath.size(); start = end + 1) {
            end = std::min(rowPath.find('/', start), rowPath.size());
            parts.emplace_back(rowPath.substr(start, end - start));
        }
        std::string xml = "<?xml version=\"1.0\"?>";
        for (size_t i = 0; i + 1 < parts.size(); ++i) {
            xml += "<" + parts[i] + ">";
        }
        for (int r = 0; r < rows; ++r) {
            xml += "<" + parts.back() + ">";
            for (const auto& [name, text] : cells(r)) {
                xml += "<" + name + ">" + text + "</" + name + ">";
            }
            xml += "</" + parts.back() + ">";
        }
        for (size_t i = parts.size() - 1; i-- > 0;) {
            xml += "</" + parts[i] + ">";
        }
        std::string error;
        ASSERT_TRUE(table.Load(xml, rowPath, error)) << error;
    }

    // Prices: level lv of a line costs lv × 100; factory and cargo row r costs r × 10, so
    // each planet's levels have prices of their own. Mineral m sells for m + 1.
    void SetUp() override {
        texts.SetTableTexts(AssetStore::Embedded());
        texts.LoadLanguage("English");
        TextManager::instance = &texts;
        NumberManager::instance = &numbers;
        game.alarmPopup = scene.CreateObject("alarmPopup");
        game.alarmPopup->SetActive(false);
        game.textAlarm = game.alarmPopup->AddComponent<platform::Text>();
        game.animSelling = scene.CreateObject("animSelling")->AddComponent<platform::Animator>();
        data.dataFolder = folder.Path();
        planet = 0;
        // The creation steps run first, so the tables below are not replaced.
        { platform::Scene::WalkGuard created(scene); }
        auto line = [](int lv) { return Cells{{"upgradeMoney", std::to_string(lv * 100)}, {"value", "1"}}; };
        LoadTable(data.xmlDrillData, ContentFiles::ROWS_LINE, LINE_ROWS, line);
        LoadTable(data.xmlBodyData, ContentFiles::ROWS_LINE, LINE_ROWS, line);
        LoadTable(data.xmlEngineData, ContentFiles::ROWS_LINE, LINE_ROWS, line);
        auto fc = [](int row) { return Cells{{"upgradeMoney", std::to_string(row * 10)}}; };
        LoadTable(data.xmlFactoryData, ContentFiles::ROWS_FACTORY, FC_ROWS, fc);
        LoadTable(data.xmlCargoData, ContentFiles::ROWS_CARGO, FC_ROWS, fc);
        SetMinerals([](int m) {
            return Cells{{"value0", std::to_string(m + 1)}, {"value1", "10"}, {"value2", "5"}};
        });

        data.arDrill.assign(LINE_ROWS, {});
        data.arPower.assign(LINE_ROWS, {});
        data.arEngine.assign(LINE_ROWS, {});
        const GameDataManager::RequireDataFC noRequirements{std::vector<GameDataManager::RequireDataGrp>(36)};
        data.arFactory.assign(GameData::PLANET_CNT, noRequirements);
        data.arCargo.assign(GameData::PLANET_CNT, noRequirements);
    }

    void TearDown() override {
        TextManager::instance = nullptr;
        NumberManager::instance = nullptr;
    }

    // A new game's record, no sound, alarm or save yet; the tables stay.
    void ResetRecord() {
        data.gameData = GameData();
        ClearNotices();
    }
    void ClearNotices() {
        services.ClearSounds();
        game.alarmPopup->SetActive(false);
        std::filesystem::remove(SaveFile());
    }
    // The text of the alarm on show; "" when none shows.
    std::string Alarm() const { return game.alarmPopup->ActiveSelf() ? game.textAlarm->GetText() : ""; }
    std::filesystem::path SaveFile() const { return folder.Path() / "savedGames.gd"; }
    bool IsSaved() const { return std::filesystem::exists(SaveFile()); }
    void SetSellingState(int state) { game.animSelling->SetInteger("state", state); }

    void SetMinerals(const std::function<Cells(int)>& cells) {
        LoadTable(data.xmlMineralData, ContentFiles::ROWS_MINERAL, GameData::MINERAL_CNT, cells);
    }

    std::vector<int>& Stock(int p) { return data.gameData.arMineralState[p].state; }
    std::vector<int>& Locks(int p) { return data.gameData.arMineralRock[p].state; }

    TempFolder folder;
    TestServices services;
    TextManager texts;
    NumberManager numbers;
    platform::Scene scene{services.Get()};
    // In creation order: the game controller, the sound controller, the data owner.
    GameManager& game = *scene.CreateObject("GameManager")->AddComponent<GameManager>();
    SoundManager& sound = *BuildSoundManager(scene, scene.CreateObject("Shell"));
    GameDataManager& data = *scene.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    int& planet = game.m_iNowPlanet;
    int& lab10 = game.m_iLab10_Val;
};
