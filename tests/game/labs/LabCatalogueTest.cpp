#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <string>

#include "game/data/DataTable.h"
#include "game/labs/LabArithmetic.h"
#include "game/labs/LabCatalogue.h"
#include "game/labs/LabStateClamp.h"
#include "game/state/GameData.h"

namespace {

// Research rows: (value0 kind, value1 top, value2, value3, value4 currency, value5 base,
// value6 growth); labs not listed are one-time gold labs.
using Row = std::array<const char*, 7>;

DataTable Research(const std::map<int, Row>& rows) {
    std::string xml = "<root><research>";
    for (int lab = 0; lab < 20; ++lab) {
        const auto found = rows.find(lab);
        const Row row = found != rows.end() ? found->second : Row{"0", "0", "0", "0", "0", "0", "0"};
        xml += "<data>";
        for (int c = 0; c < 7; ++c) {
            const std::string name = "value" + std::to_string(c);
            xml += "<" + name + ">" + row[size_t(c)] + "</" + name + ">";
        }
        xml += "</data>";
    }
    xml += "</research></root>";
    DataTable table;
    std::string error;
    EXPECT_TRUE(table.Load(xml, "root/research/data", error)) << error;
    return table;
}

const std::map<int, Row> ROWS{
    {1, {"1", "10", "1000", "2", "0", "100", "2"}}, {7, {"1", "5", "60", "0", "1", "20", "0"}},
    {10, {"1", "5", "3", "0", "0", "100", "3"}},    {11, {"1", "5", "300", "0", "1", "25", "0"}},
    {13, {"2", "5", "0", "0", "0", "1000", "1.5"}}, {14, {"2", "5", "0", "0", "1", "10", "1"}},
    {12, {"8", "0", "0", "0", "1", "900", "0"}},
};

TEST(LabCatalogueTest, PricesAtEachRulesFirstAndLastLevel) {
    const DataTable table = Research(ROWS);
    const LabCatalogue labs(table);
    struct Case {
        int lab, state, buyCnt;
        double price;
    };
    const Case cases[] = {
        // Fixed prices, whatever the state and the table say.
        {0, 0, 0, 10000},
        {12, 0, 0, 900},
        {19, 0, 0, 8000},
        // Linear: base × the level being bought; a locked lab prices level 1.
        {7, -1, 0, 20},
        {7, 0, 0, 20},
        {7, 3, 0, 80},
        {7, 4, 0, 100},
        // Geometric by level with a float factor: 100 × (2^a − 1).
        {1, 0, 0, 100},
        {1, 2, 0, 700},
        {1, 9, 0, 102300},
        // Geometric by level with an int factor: 100 × (3^a − 1) / 2.
        {10, 0, 0, 100},
        {10, 4, 0, 12100},
        // By purchase count, truncated: 1000 × (1.5^n − 1) / 0.5, n = count + 1.
        {13, 40, 0, 1000},
        {13, 0, 5, 20781},
        // A factor of 1: the series' limit, base × terms, not 0/0.
        {14, 0, 0, 10},
        {14, 0, 5, 60},
        // Outside the catalogue.
        {20, 0, 0, 0},
        {-1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(labs.Price(c.lab, c.state, c.buyCnt), c.price) << "lab " << c.lab << " state " << c.state;
    }
}

TEST(LabCatalogueTest, AFactorOfOneGivesTheLimitForLab1And10AndTheGoldMaximum) {
    std::map<int, Row> rows = ROWS;
    rows[1] = {"1", "10", "1000", "1", "0", "100", "1"};
    rows[10] = {"1", "5", "3", "0", "0", "100", "1"};
    const DataTable table = Research(rows);
    const LabCatalogue labs(table);
    EXPECT_EQ(labs.Price(1, 2, 0), 300);
    EXPECT_EQ(labs.Price(10, 4, 0), 500);
    EXPECT_EQ(labs.GoldMax(3), 3000);
}

TEST(LabCatalogueTest, WhatCanStillBeBought) {
    const DataTable table = Research(ROWS);
    const LabCatalogue labs(table);
    EXPECT_TRUE(labs.CanBuyMore(7, 4));
    EXPECT_FALSE(labs.CanBuyMore(7, 5)); // the top level
    EXPECT_TRUE(labs.CanBuyMore(0, 0));
    EXPECT_FALSE(labs.CanBuyMore(0, 1));
    EXPECT_TRUE(labs.CanBuyMore(13, 98)); // consumables always show a price
    EXPECT_FALSE(labs.CanBuyMore(12, 0)); // a kind above 7 shows none
}

TEST(LabCatalogueTest, EffectNumbers) {
    const DataTable table = Research(ROWS);
    const LabCatalogue labs(table);
    // The gold-save maximum: level 0 and 1 give value2; level 3 the geometric sum.
    EXPECT_EQ(labs.GoldMax(0), 1000);
    EXPECT_EQ(labs.GoldMax(1), 1000);
    EXPECT_EQ(labs.GoldMax(3), 7000);
    // Lab 10's description: a state below 2 counts as 1.
    EXPECT_EQ(labs.Lab10Val(0), 3);
    EXPECT_EQ(labs.Lab10Val(1), 3);
    EXPECT_EQ(labs.Lab10Val(4), 12);
    // Lab 11: 20 s less per level, a state of 0 or less counting as 1.
    EXPECT_EQ(labs.Lab11Time(0), 280.0f);
    EXPECT_EQ(labs.Lab11Time(3), 240.0f);
}

TEST(LabArithmeticTest, DoublePowRoundsThePowerUp) {
    EXPECT_EQ(LabArithmetic::DoublePow(2, 3), 8);
    EXPECT_EQ(LabArithmetic::DoublePow(2, 2.5), 8);
    EXPECT_EQ(LabArithmetic::DoublePow(3, 1), 3);
    EXPECT_EQ(LabArithmetic::DoublePow(3, 0.2), 3);
    EXPECT_EQ(LabArithmetic::DoublePow(3, -5), 3);
}

TEST(LabArithmeticTest, AProductThatStopsChangingEndsTheLoop) {
    // Without the early end these would take billions of multiplications.
    EXPECT_EQ(LabArithmetic::DoublePow(1.0, 1e15), 1.0);
    EXPECT_TRUE(std::isinf(LabArithmetic::DoublePow(1.005, 1e15)));
    EXPECT_TRUE(std::isinf(LabArithmetic::Power(2.4, 2'000'000'000)));
    EXPECT_EQ(LabArithmetic::Power(0.5, 2'000'000'000), 0.0);
    EXPECT_EQ(LabArithmetic::TruncateToInt(1e300), INT_MAX);
    EXPECT_EQ(LabArithmetic::TruncateToInt(-2.9), -2);
    EXPECT_EQ(LabArithmetic::TruncateToInt(std::nan("")), 0);
}

TEST(LabStateClampTest, SavedStatesAndCountsComeBackInRange) {
    const DataTable table = Research(ROWS);
    const LabCatalogue labs(table);
    GameData data;
    std::vector<int>& state = data.arLabState[0].state;
    state[1] = 2'000'000'000; // leveled: its top level
    state[7] = 3;             // in range: kept
    state[13] = 2'000'000'000;
    state[14] = -40;
    state[0] = 5; // one-time
    state[15] = 1;
    data.m_iLab13BuyCnt = 1'000'000;
    data.m_iLab14BuyCnt = -3;
    LabStateClamp::Apply(data, labs);
    EXPECT_EQ(state[1], 10);
    EXPECT_EQ(state[7], 3);
    EXPECT_EQ(state[13], 98);
    EXPECT_EQ(state[14], -1);
    EXPECT_EQ(state[0], 1);
    EXPECT_EQ(state[15], 1);
    EXPECT_EQ(state[2], -1);
    EXPECT_EQ(data.m_iLab13BuyCnt, 5);
    EXPECT_EQ(data.m_iLab14BuyCnt, 0);
    // The clamped record prices at once.
    EXPECT_EQ(labs.Price(13, state[13], data.m_iLab13BuyCnt), 20781);
}

} // namespace
