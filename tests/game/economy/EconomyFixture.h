#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "platform/scene/Scene.h"
#include "support/TestServices.h"

// A data owner in a headless scene over small generated tables, with the game
// controller's side played by plain fields and every notification recorded.
class EconomyFixture : public testing::Test {
protected:
    using Cells = std::vector<std::pair<std::string, std::string>>;
    using History = std::tuple<int, int, double>;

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
        // The data owner's creation step runs first, so the tables below are not replaced.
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

        EconomyEvents& ev = data.economyEvents;
        ev.GetNowPlanet = [this] { return planet; };
        ev.GetLab10Val = [this] { return lab10; };
        ev.GetSellingState = [this] { return sellingState; };
        ev.PlayEffect = [this](int idx) { effects.push_back(idx); };
        ev.AddHistory = [this](int h, int m, double v) { history.emplace_back(h, m, v); };
        ev.ShowAlarm = [this](int idx) { alarms.push_back(idx); };
        ev.ShowAlarmBuyStarMinearl = [this](int m, int cnt) { starMineralAlarms.emplace_back(m, cnt); };
        ev.Save = [this] { ++saves; };
    }

    // A new game's record, nothing recorded yet; the tables stay.
    void ResetRecord() {
        data.gameData = GameData();
        effects.clear();
        history.clear();
        alarms.clear();
        starMineralAlarms.clear();
        saves = 0;
    }

    void SetMinerals(const std::function<Cells(int)>& cells) {
        LoadTable(data.xmlMineralData, ContentFiles::ROWS_MINERAL, GameData::MINERAL_CNT, cells);
    }

    std::vector<int>& Stock(int p) { return data.gameData.arMineralState[p].state; }
    std::vector<int>& Locks(int p) { return data.gameData.arMineralRock[p].state; }

    TestServices services;
    platform::Scene scene{services.Get()};
    GameDataManager& data = *scene.CreateObject("GameDataManager")->AddComponent<GameDataManager>();
    int planet = 0;
    int lab10 = 1;
    int sellingState = 0;
    std::vector<int> effects;
    std::vector<History> history;
    std::vector<int> alarms;
    std::vector<std::pair<int, int>> starMineralAlarms;
    int saves = 0;
};
