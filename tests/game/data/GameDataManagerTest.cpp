/*
 * The data owner is created from the fixture tables on disk, and then the record, the requirement
 * lists and the value lookups it offers are checked. Its creation step loads the tables and builds
 * the lists from them, so a test only reads the finished results. The expected numbers are those
 * of the fixture files and have to change along with them.
 */
#include <gtest/gtest.h>

#include "game/data/AssetStore.h"
#include "game/data/GameDataManager.h"

namespace {

using RequireData = GameDataManager::RequireData;

class GameDataManagerTest : public testing::Test {
protected:
    // The table source has to be set before OnCreate, which fills the tables from it. Gold is set
    // to 5 beforehand so that the first test sees whether creation starts the record anew.
    void SetUp() override {
        data.SetTableTexts(AssetStore::FromFolder(STRATOVEX_SOURCE_DIR "/tests/fixtures/tables"));
        data.gameData.m_dUserGold = 5;
        data.OnCreate();
    }
    // The data member dies with the fixture, so the global pointer to it must not outlast the
    // test.
    void TearDown() override { GameDataManager::instance = nullptr; }

    GameDataManager data;
};

TEST_F(GameDataManagerTest, CreationRegistersAndStartsANewRecord) {
    EXPECT_EQ(GameDataManager::instance, &data);
    EXPECT_EQ(data.gameData, GameData());
    EXPECT_EQ(data.xmlDrillData.RowCount(), 23);
    EXPECT_EQ(data.xmlResarchData.RowCount(), 20);
}

TEST_F(GameDataManagerTest, RequirementsFollowTheColumnPairs) {
    // Level 1: pair 1 has count 0 and an empty kind, pair 2 needs 5 of kind 2.
    EXPECT_EQ(data.arDrill[1].reqData, (std::vector<RequireData>{{2, 5}}));
    // Level 2: all counts 0, gold only.
    EXPECT_TRUE(data.arDrill[2].reqData.empty());
    // Level 3: counts in pairs 1, 3 and 6, in that order.
    EXPECT_EQ(data.arDrill[3].reqData, (std::vector<RequireData>{{1, 10}, {4, 30}, {7, 60}}));
    EXPECT_EQ(data.arPower[3].reqData, data.arDrill[3].reqData);
    EXPECT_EQ(data.arEngine[1].reqData, data.arDrill[1].reqData);
}

TEST_F(GameDataManagerTest, LineListsHaveOneGroupPerTableRow) {
    // The drill fixture has 23 rows, two beyond level 20.
    ASSERT_EQ(data.arDrill.size(), 23u);
    // Row 22 is the last of the 23, so the list follows the table's length and does not stop at
    // level 20.
    EXPECT_EQ(data.arDrill[22].reqData, (std::vector<RequireData>{{4, 22}}));
    EXPECT_EQ(data.arPower.size(), 21u);
    EXPECT_EQ(data.arEngine.size(), 21u);
}

TEST_F(GameDataManagerTest, PlanetListsHave36GroupsReadFromTheirBlock) {
    for (const auto* list : {&data.arFactory, &data.arCargo}) {
        ASSERT_EQ(list->size(), 5u);
        for (const GameDataManager::RequireDataFC& planet : *list) {
            EXPECT_EQ(planet.reqDataGrp.size(), 36u);
        }
    }
    // Group lv of planet p comes from row p × 100 + lv.
    EXPECT_EQ(data.arFactory[2].reqDataGrp[3].reqData, data.arDrill[3].reqData);
    // This is the last group of the last planet, row 4 × 100 + 35 = 435.
    EXPECT_EQ(data.arCargo[4].reqDataGrp[35].reqData, (std::vector<RequireData>{{17, 35}}));
}

TEST_F(GameDataManagerTest, LookupsReturnTheCellOfTheRawRow) {
    EXPECT_EQ(data.GetFactoryValue(2 * 100 + 7, "upgradeMoney").Text(), "20700");
    EXPECT_EQ(data.GetFactoryValue(2 * 100 + 7, "upgradeMoney").ToDouble(), 20700.0);
    // This cell is compared as text because "8/s" is not a plain number.
    EXPECT_EQ(data.GetFactoryValue(7, "power").Text(), "8/s");
    EXPECT_EQ(data.GetCargoValue(107, "value").ToFloat(), 17.0f);
    EXPECT_EQ(data.GetDrillValue(3, "value").ToDouble(), 2.5);
    EXPECT_EQ(data.GetPowerValue(20, "power").ToInt(), 200);
    EXPECT_EQ(data.GetEngineValue(2, "upgradeMoney").ToDouble(), 400.0);
    EXPECT_EQ(data.GetResourcesValue(50, "value8").ToFloat(), 900.0f);
    // Row 50 opens the block of planet 1 with its bands, and the mineral kinds follow from row 51,
    // here kind 0.
    EXPECT_EQ(data.GetResourcesValue(50 + 1 + 0, "value0").ToFloat(), 40.0f);
    EXPECT_EQ(data.GetMineralValue(17, "value0").ToDouble(), 90.0);
    EXPECT_EQ(data.GetResarchValue(11, "value2").ToFloat(), 120.5f);
    // A cell also converts to its text without a call to Text().
    const std::string& text = data.GetResarchValue(1, "value6");
    EXPECT_EQ(text, "1.5");
}

} // namespace
