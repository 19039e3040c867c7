/*
 * Checks the path of a purchase: asking whether a level can be bought, paying for it, and putting
 * it in use. Lines are numbered 0 drill, 1 power, 2 engine, 3 factory and 4 cargo; levels count
 * from 1 while state lists count from 0, so level lv sits at entry lv - 1. Paying takes gold and
 * minerals but leaves the level's state alone; the equip calls change the state and then apply the
 * lock rules again. Factory and cargo have rows, requirements and states per planet, picked by the
 * current planet, while the other three lines use record 0.
 */
#include "EconomyFixture.h"

namespace {

using RequireData = GameDataManager::RequireData;

class PurchaseTest : public EconomyFixture {
protected:
    std::vector<int>& DrillStates() { return data.gameData.arDrillState[0].state; }
};

TEST_F(PurchaseTest, GoldAloneDecidesALevelWithoutRequirements) {
    // Drill level 5 costs 500.
    struct Case {
        double gold;
        bool ok;
    };
    // The price is an inclusive limit: exactly 500 buys the level, 499.99 does not.
    for (const Case& c : {Case{500, true}, Case{499.99, false}, Case{10000, true}, Case{0, false}}) {
        data.gameData.m_dUserGold = c.gold;
        EXPECT_EQ(data.CheckCanBuy(0, 5), c.ok) << c.gold;
    }
    data.gameData.m_dUserGold = 500;
    data.BuyUpgrade(0, 5);
    EXPECT_EQ(data.gameData.m_dUserGold, 0);
}

TEST_F(PurchaseTest, EveryRequirementMustBeInTheCurrentPlanetsStock) {
    // Each pair is a mineral kind and the count needed. Both must be met: 30 of kind 2 is enough,
    // but 4 of kind 7 against 5 blocks the purchase.
    data.arDrill[4].reqData = {{2, 30}, {7, 5}};
    data.gameData.m_dUserGold = 1e6;
    planet = 2;
    Stock(2)[2] = 30;
    Stock(2)[7] = 4;
    Stock(0)[7] = 100; // planet 0's stock does not count while standing on planet 2
    EXPECT_FALSE(data.CheckCanBuy(0, 4));

    Stock(2)[7] = 5;
    EXPECT_TRUE(data.CheckCanBuy(0, 4));
    // Level 4 costs 400, so gold one short refuses even with both minerals in stock.
    data.gameData.m_dUserGold = 399;
    EXPECT_FALSE(data.CheckCanBuy(0, 4)) << "minerals alone are not enough";

    data.gameData.m_dUserGold = 1000;
    data.BuyUpgrade(0, 4);
    EXPECT_EQ(data.gameData.m_dUserGold, 600);
    EXPECT_EQ(Stock(2)[2], 0);
    EXPECT_EQ(Stock(2)[7], 0);
    EXPECT_EQ(Stock(0)[7], 100);
    EXPECT_EQ(DrillStates()[3], GameDataManager::BUY_NOT) << "paying does not change the state";
}

TEST_F(PurchaseTest, FactoryAndCargoUseTheCurrentPlanetsRowsGroupsAndStates) {
    data.arFactory[1].reqDataGrp[3].reqData = {{5, 8}};
    // Planet 0 asks for far more than is in stock, so the purchase can succeed only if planet 1's
    // requirement of 8 is the one read.
    data.arFactory[0].reqDataGrp[3].reqData = {{5, 1000}};
    planet = 1;
    Stock(1)[5] = 10;
    // Price rows run in blocks of 100 per planet: planet 1, level 3 is row 1 × 100 + 3 = 103.
    data.gameData.m_dUserGold = 1030; // factory row 103 costs 1030; row 3 would cost 30
    EXPECT_TRUE(data.CheckCanBuy(3, 3));
    data.BuyUpgrade(3, 3);
    EXPECT_EQ(data.gameData.m_dUserGold, 0);
    EXPECT_EQ(Stock(1)[5], 2);

    data.gameData.m_dUserGold = 1030;
    data.BuyUpgrade(4, 3); // cargo row 103 too
    EXPECT_EQ(data.gameData.m_dUserGold, 0);

    data.gameData.arFactoryState[1].state[2] = GameDataManager::BUY_NOT_EQUIP;
    EXPECT_TRUE(data.IsAlreadyBuy(3, 3));
    planet = 0;
    EXPECT_FALSE(data.IsAlreadyBuy(3, 3)) << "planet 0's factory level 3 was never bought";
}

TEST_F(PurchaseTest, AlreadyBoughtMeansStateAboveTwo) {
    struct Case {
        int kind, lv, state;
        bool bought;
    };
    const Case cases[] = {
        {0, 1, GameDataManager::BUY_NOT, false},        {0, 1, GameDataManager::BUY_DISENABLE, false},
        {1, 20, GameDataManager::BUY_END_EQUIP, false}, {2, 7, GameDataManager::BUY_NOT_EQUIP, true},
        {4, 35, GameDataManager::BUY_EQUIP, true},
    };
    for (const Case& c : cases) {
        ResetRecord();
        // The order matches the line numbers, so c.kind picks the state list that IsAlreadyBuy has
        // to read.
        std::vector<GameDataState>* lines[] = {&data.gameData.arDrillState, &data.gameData.arPowerState,
                                               &data.gameData.arEngineState, &data.gameData.arFactoryState,
                                               &data.gameData.arCargoState};
        (*lines[c.kind])[0].state[c.lv - 1] = c.state;
        EXPECT_EQ(data.IsAlreadyBuy(c.kind, c.lv), c.bought) << c.kind << " " << c.lv << " " << c.state;
    }
}

TEST_F(PurchaseTest, UnknownLineIsAffordableFreeAndNeverBought) {
    data.gameData.m_dUserGold = 5;
    // For a line number outside 0 to 4 the check says yes and the payment takes nothing, so a
    // caller can't rely on CheckCanBuy to reject a bad line.
    EXPECT_TRUE(data.CheckCanBuy(5, 1));
    EXPECT_TRUE(data.CheckCanBuy(-1, 1));
    data.BuyUpgrade(5, 1);
    EXPECT_EQ(data.gameData.m_dUserGold, 5);
    EXPECT_FALSE(data.IsAlreadyBuy(5, 1));
    EXPECT_FALSE(data.IsAlreadyBuy(0, 0)) << "level 0 has no state";
}

TEST_F(PurchaseTest, EquippingKeepsOneLevelInUseAndReappliesTheLocks) {
    struct Case {
        const char* what;
        int labState;
        std::vector<int> before; // entries 0..5 of the drill line; the rest start at 0
        int lv;
        std::vector<int> after; // entries 0..5 after equipping
        int from6;              // every entry 6..18 after
        int last;               // entry 19 after
    };
    // In the first case level 3 goes to 4 (in use), the level used before, at entry 3, drops from
    // 4 to 3 (bought), and entries 4 and up become 1 because lab 4 is closed.
    const Case cases[] = {
        {"lab 4 closed: unbought levels from 5 lock", 0, {3, 3, 3, 4, 0, 0}, 3, {3, 3, 4, 3, 1, 1}, 1, 1},
        {"lab 4 closed keeps a bought level 6", 0, {3, 3, 3, 4, 1, 3}, 6, {3, 3, 3, 3, 1, 4}, 1, 1},
        {"lab 4 bought opens 5..19, 20 waits", 1, {3, 3, 3, 4, 1, 3}, 6, {3, 3, 3, 3, 0, 4}, 0, 1},
        {"a lab state of 0 is not bought", 0, {4, 0, 0, 0, 0, 0}, 1, {4, 0, 0, 0, 1, 1}, 1, 1},
    };
    for (const Case& c : cases) {
        ResetRecord();
        data.SetLabState(4, c.labState);
        std::copy(c.before.begin(), c.before.end(), DrillStates().begin());
        // The lab state and the level states must be in place before this call, since it both
        // moves the in-use mark and works out the locks from them.
        data.SetDrillBuy(c.lv);
        EXPECT_EQ(data.gameData.m_iDrillLv, c.lv) << c.what;
        EXPECT_EQ(std::vector<int>(DrillStates().begin(), DrillStates().begin() + 6), c.after) << c.what;
        for (int i = 6; i < 19; ++i) {
            EXPECT_EQ(DrillStates()[i], c.from6) << c.what << " entry " << i;
        }
        EXPECT_EQ(DrillStates()[19], c.last) << c.what;
    }
}

TEST_F(PurchaseTest, EquippingTheLastLevelsOpensThemWhenAllOthersAreBought) {
    // Power has no lab: only the last-level rule.
    std::vector<int>& power = data.gameData.arPowerState[0].state;
    std::fill(power.begin(), power.end(), GameDataManager::BUY_NOT_EQUIP);
    power[18] = GameDataManager::BUY_NOT;
    power[19] = GameDataManager::BUY_NOT;
    // Entry 18 is still unbought, so entry 19 goes from open to locked, even though the level
    // equipped is 2.
    data.SetPowerBuy(2);
    EXPECT_EQ(power[19], GameDataManager::BUY_DISENABLE);
    EXPECT_EQ(power[1], GameDataManager::BUY_EQUIP);

    // Now entries 0 to 18 are all bought, so equipping level 19 opens entry 19 and puts entry 1
    // back to bought.
    power[18] = GameDataManager::BUY_NOT_EQUIP;
    data.SetPowerBuy(19);
    EXPECT_EQ(power[19], GameDataManager::BUY_NOT);
    EXPECT_EQ(power[1], GameDataManager::BUY_NOT_EQUIP);
    EXPECT_EQ(data.gameData.m_iPowerLv, 19);
}

TEST_F(PurchaseTest, EquipSetsEachLinesOwnLevelAndLock) {
    planet = 3;
    // Lab 3 governs the engine and lab 6 the cargo; lab 5 is left closed so the factory shows the
    // opposite result in the same test.
    data.SetLabState(3, 1);
    data.SetLabState(6, 1);

    data.SetEngineBuy(2);
    EXPECT_EQ(data.gameData.m_iEngineLv, 2);
    EXPECT_EQ(data.gameData.arEngineState[0].state[9], GameDataManager::BUY_NOT);
    EXPECT_EQ(data.gameData.arEngineState[0].state[19], GameDataManager::BUY_DISENABLE);

    data.SetFactoryBuy(4); // lab 5 closed: factory levels 15..35 of planet 3 lock
    EXPECT_EQ(data.gameData.m_iFactoryLv[3], 4);
    EXPECT_EQ(data.gameData.m_iFactoryLv[0], 0);
    EXPECT_EQ(data.gameData.arFactoryState[3].state[3], GameDataManager::BUY_EQUIP);
    EXPECT_EQ(data.gameData.arFactoryState[3].state[13], GameDataManager::BUY_NOT);
    EXPECT_EQ(data.gameData.arFactoryState[3].state[14], GameDataManager::BUY_DISENABLE);
    EXPECT_EQ(data.gameData.arFactoryState[0].state[14], GameDataManager::BUY_NOT)
        << "other planets untouched";

    data.SetCargoBuy(7); // lab 6 bought: only the last cargo level stays locked
    EXPECT_EQ(data.gameData.m_iCargoLv[3], 7);
    EXPECT_EQ(data.gameData.arCargoState[3].state[6], GameDataManager::BUY_EQUIP);
    EXPECT_EQ(data.gameData.arCargoState[3].state[33], GameDataManager::BUY_NOT);
    EXPECT_EQ(data.gameData.arCargoState[3].state[34], GameDataManager::BUY_DISENABLE);
    EXPECT_EQ(data.gameData.arCargoState[0].state[6], GameDataManager::BUY_NOT);
}

TEST_F(PurchaseTest, PricesFollowATableLoadedAgain) {
    data.gameData.m_dUserGold = 300;
    EXPECT_TRUE(data.CheckCanBuy(0, 3));
    // Loading the table again raises level 3 from 300 to 3000. A price remembered from the first
    // load would still let 300 gold through.
    LoadTable(data.xmlDrillData, ContentFiles::ROWS_LINE, LINE_ROWS, [](int lv) {
        return Cells{{"upgradeMoney", std::to_string(lv * 1000)}};
    });
    EXPECT_FALSE(data.CheckCanBuy(0, 3));
    data.gameData.m_dUserGold = 3000;
    data.BuyUpgrade(0, 3);
    EXPECT_EQ(data.gameData.m_dUserGold, 0);
}

TEST_F(PurchaseTest, AnyLevelCountsOnlyUnboughtUnlockedAffordableOnes) {
    // Drill level lv costs lv × 100; with 250 gold only levels 1 and 2 are affordable.
    struct Case {
        const char* what;
        std::vector<int> states; // the line's own entries 0..2
        std::vector<int> locks;  // the locks passed in, entries 0..2
        int lvMax;
        bool any;
    };
    const int N = GameDataManager::BUY_NOT;
    const int D = GameDataManager::BUY_DISENABLE;
    const int B = GameDataManager::BUY_NOT_EQUIP;
    const int E = GameDataManager::BUY_EQUIP;
    const int END = GameDataManager::BUY_END_EQUIP;
    // With levels 1 and 2 bought, the cheapest one left is level 3 at 300, more than the 250 gold,
    // hence false. In the fifth case the line's own list locks level 2, but the list passed in
    // opens it, and its price of 200 fits.
    const Case cases[] = {
        {"level 1 is affordable", {N, N, N}, {N, N, N}, 19, true},
        {"levels 1 and 2 bought", {E, B, N}, {E, B, N}, 19, false},
        {"level 1 bought, level 2 locked", {E, N, N}, {E, D, N}, 19, false},
        {"a state of 2 is not bought", {END, END, N}, {END, END, N}, 19, true},
        {"the locks passed in decide, not the line's own", {E, D, N}, {E, N, N}, 19, true},
        {"no level up to lvMax", {N, N, N}, {N, N, N}, 0, false},
    };
    data.gameData.m_dUserGold = 250;
    for (const Case& c : cases) {
        std::vector<int> locks(GameData::LINE_LEVEL_CNT, N);
        std::copy(c.states.begin(), c.states.end(), DrillStates().begin());
        std::copy(c.locks.begin(), c.locks.end(), locks.begin());
        EXPECT_EQ(data.CanBuyAnyLevel(0, c.lvMax, locks), c.any) << c.what;
    }
    std::fill(DrillStates().begin(), DrillStates().end(), N);
    // One lock entry means only level 1 is considered, and it is locked. Level 2 is open in the
    // line's own list and affordable, yet it has no lock to read and does not count.
    EXPECT_FALSE(data.CanBuyAnyLevel(0, 19, {D})) << "no more levels than locks";
    EXPECT_FALSE(data.CanBuyAnyLevel(5, 19, DrillStates())) << "an unknown line";
}

TEST_F(PurchaseTest, AnyLevelOfAPlanetLineReadsThatPlanetsPricesAndStock) {
    // Factory row r costs r × 10: level 1 costs 10 on planet 0 and 2010 on planet 2.
    data.arFactory[2].reqDataGrp[1].reqData = {{4, 6}};
    const std::vector<int> open(GameData::FC_LEVEL_CNT, GameDataManager::BUY_NOT);
    data.gameData.m_dUserGold = 2010;
    planet = 2;
    Stock(2)[4] = 5;
    EXPECT_FALSE(data.CanBuyAnyLevel(3, 1, open)) << "one mineral short";
    Stock(2)[4] = 6;
    EXPECT_TRUE(data.CanBuyAnyLevel(3, 1, open));
    data.gameData.m_dUserGold = 2009;
    EXPECT_FALSE(data.CanBuyAnyLevel(3, 1, open));
    // 2009 gold is one short on planet 2 but far above the 10 asked on planet 0, so the same call
    // now succeeds.
    planet = 0;
    EXPECT_TRUE(data.CanBuyAnyLevel(3, 1, open));
}

} // namespace
