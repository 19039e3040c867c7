#include "EconomyFixture.h"

namespace {

class FormulasTest : public EconomyFixture {};

TEST_F(FormulasTest, DrillSpeedIsTheSumLessDepthClampedToItsRange) {
    // Row lv of the drill, power and engine tables has "value" lv × 1.5, lv × 2.25, lv × 3.
    auto line = [](double step) {
        return [step](int lv) { return Cells{{"value", std::to_string(lv * step)}}; };
    };
    LoadTable(data.xmlDrillData, ContentFiles::ROWS_LINE, LINE_ROWS, line(1.5));
    LoadTable(data.xmlBodyData, ContentFiles::ROWS_LINE, LINE_ROWS, line(2.25));
    LoadTable(data.xmlEngineData, ContentFiles::ROWS_LINE, LINE_ROWS, line(3.0));

    struct Case {
        int dLv, pLv, eLv;
        double meter, resist;
        float speed;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0.05, 6.75f},     // no depth: the plain sum of the three columns
        {1, 2, 0, 0, 0.05, 6.0f},      // each level reads its own table
        {1, 1, 1, 100, 0.05, 1.75f},   // falls linearly with depth times resistance
        {1, 1, 1, 125, 0.05, 0.5f},    // exactly at the floor
        {1, 1, 1, 5000, 0.2, 0.5f},    // far below the floor
        {20, 20, 20, 0, 0.05, 50.0f},  // 135 is held at the ceiling
        {20, 20, 20, 200, 0.2, 50.0f}, // still 95 after depth
        {8, 8, 8, 0, 0.05, 50.0f},     // 54 over the ceiling
        {0, 0, 0, 0, 0.05, 0.5f},      // level 0 rows are all 0 here
    };
    for (const Case& c : cases) {
        EXPECT_EQ(data.GetDrillSpeed(c.dLv, c.pLv, c.eLv, c.meter, c.resist), c.speed)
            << c.dLv << "/" << c.pLv << "/" << c.eLv << " at " << c.meter;
    }
}

TEST_F(FormulasTest, BandsAndChancesComeFromThePlanetsBlockOfResourceRows) {
    // Row r, column "value<i>", holds r × 100 + i, so any mix-up of row or band shows.
    LoadTable(data.xmlResourceData, ContentFiles::ROWS_RESOURCES, 5 * ContentFiles::RESOURCE_ROW_STRIDE,
              [](int r) {
                  Cells cells;
                  for (int i = 0; i < GameDataManager::MINERAL_BAND_CNT; ++i) {
                      cells.emplace_back("value" + std::to_string(i), std::to_string(r * 100 + i));
                  }
                  return cells;
              });
    for (int p : {0, 2, 4}) {
        std::array<float, 12> kms{};
        kms.fill(-1);
        const std::span<float> out = data.GetMineralKMs(kms, p);
        EXPECT_EQ(out.data(), kms.data());
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(kms[i], static_cast<float>(p * 50 * 100 + i)) << "planet " << p << " band " << i;
        }
        EXPECT_EQ(kms[9], -1) << "only nine bands are written";

        std::vector<std::vector<float>> pers(9, std::vector<float>(18, -1));
        EXPECT_EQ(&data.GetMineralPer(pers, p), &pers);
        for (int i = 0; i < 9; ++i) {
            for (int m = 0; m < 18; ++m) {
                EXPECT_EQ(pers[i][m], static_cast<float>((p * 50 + 1 + m) * 100 + i))
                    << "planet " << p << " band " << i << " kind " << m;
            }
        }
    }
}

TEST_F(FormulasTest, CargoCountAndValueCoverOnePlanetLockedKindsIncluded) {
    SetMinerals([](int m) { return Cells{{"value0", m == 0 ? "2.5" : m == 5 ? "10" : "1"}}; });
    EXPECT_EQ(data.GetMineralTotalCnt1(1), 0.0f);
    EXPECT_EQ(data.GetMineralTotalCost1(1), 0.0);

    Stock(1)[0] = 3;
    Stock(1)[5] = 4;
    Locks(1)[5] = 1;
    Stock(0)[0] = 100; // another planet's stock is not in this cargo
    EXPECT_EQ(data.GetMineralTotalCnt1(1), 7.0f);
    EXPECT_EQ(data.GetMineralTotalCost1(1), 47.5);
}

TEST_F(FormulasTest, LabValueOfAKindCountsEveryPlanet) {
    SetMinerals([](int m) { return Cells{{"value0", m == 4 ? "1.5" : "100"}}; });
    Stock(0)[4] = 2;
    Stock(3)[4] = 5;
    Stock(4)[4] = 1;
    Stock(3)[5] = 50; // other kinds are not counted
    EXPECT_EQ(data.GetMineralTotalCostLab(4), 12.0);
    EXPECT_EQ(data.GetMineralTotalCostLab(6), 0.0);
}

} // namespace
