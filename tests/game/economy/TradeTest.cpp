/*
 * Checks selling minerals for gold and buying a batch of them for stars. Selling by cargo empties
 * one given planet apart from its locked kinds, while selling by lab takes one kind from all
 * planets and ignores locks. The tests look at money, stock, sounds, alarm text and whether the
 * game was saved, since a refused trade must leave the record unchanged and unsaved.
 */
#include "EconomyFixture.h"

#include <limits>

namespace {

class TradeTest : public EconomyFixture {
protected:
    void SetUp() override {
        EconomyFixture::SetUp();
        // Kind 2 sells for 5, kind 3 for 20; a batch of kind 6 is 40 units for 12 stars.
        SetMinerals([](int m) {
            const char* price = m == 2 ? "5" : m == 3 ? "20" : "1";
            return Cells{{"value0", price}, {"value1", m == 6 ? "40" : "1"}, {"value2", m == 6 ? "12" : "1"}};
        });
        data.gameData.m_dUserGold = 1000;
    }
};

TEST_F(TradeTest, CargoSaleKeepsLockedKindsAndAppliesMultiplierAndFullBonus) {
    struct Case {
        const char* what;
        int lab10;
        int sellingState;
        double paid;
    };
    // Four units of kind 3 at 20 give 80. Lab 10 multiplies that by its value, a full cargo by
    // 1.5, and the two combine: 80 × 3 × 1.5 = 360. The ten locked units of kind 2 add nothing.
    const Case cases[] = {
        {"plain", 1, 0, 80},
        {"cargo full", 1, 1, 120},
        {"lab 10 triples", 3, 0, 240},
        {"lab 10 and full", 3, 1, 360},
    };
    for (const Case& c : cases) {
        ResetRecord();
        data.gameData.m_dUserGold = 1000;
        lab10 = c.lab10;
        SetSellingState(c.sellingState);
        planet = 4; // the planet sold is the argument, not the current one
        Stock(1)[2] = 10;
        Locks(1)[2] = 1;
        Stock(1)[3] = 4;
        Stock(0)[3] = 7;

        data.SellingMineral_Rock(1);

        EXPECT_EQ(data.gameData.m_dUserGold, 1000 + c.paid) << c.what;
        EXPECT_EQ(Stock(1)[3], 0) << c.what;
        EXPECT_EQ(Stock(1)[2], 10) << c.what;
        EXPECT_EQ(Stock(0)[3], 7) << c.what;
        EXPECT_EQ(services.Effects(), std::vector<int>{9}) << c.what;
        EXPECT_EQ(Alarm(), "") << c.what;
        EXPECT_TRUE(IsSaved()) << c.what;
    }
}

TEST_F(TradeTest, CargoOfOnlyLockedOrNoMineralsSellsNothing) {
    Stock(1)[2] = 10;
    Locks(1)[2] = 1;
    data.SellingMineral_Rock(1);
    EXPECT_EQ(data.gameData.m_dUserGold, 1000);
    EXPECT_EQ(Stock(1)[2], 10);
    // The refusal's sound, then the alarm's own.
    EXPECT_EQ(services.Effects(), (std::vector<int>{25, 23}));
    EXPECT_EQ(Alarm(), texts.GetTextValue(105));
    EXPECT_FALSE(IsSaved());

    ClearNotices();
    // Planet 0 holds nothing at all, which ends quietly, unlike a cargo of locked minerals, which
    // plays sounds and raises an alarm.
    data.SellingMineral_Rock(0);
    EXPECT_TRUE(services.Effects().empty());
    EXPECT_EQ(Alarm(), "");
    EXPECT_FALSE(IsSaved());
}

TEST_F(TradeTest, LabSaleTakesTheKindFromEveryPlanetLockedOrNot) {
    lab10 = 2;
    SetSellingState(1); // no full-cargo bonus here
    Stock(0)[3] = 2;
    Stock(3)[3] = 5;
    Locks(3)[3] = 1;
    Stock(3)[2] = 9;

    data.SellingMineral_Lab(3);

    // 2 + 5 units, the locked ones included, at 20 each and doubled by lab 10, give 280. With the
    // full-cargo factor it would be 420.
    EXPECT_EQ(data.gameData.m_dUserGold, 1000 + 7 * 20 * 2);
    EXPECT_EQ(Stock(0)[3], 0);
    EXPECT_EQ(Stock(3)[3], 0);
    EXPECT_EQ(Stock(3)[2], 9);
    EXPECT_EQ(services.Effects(), std::vector<int>{9});
    EXPECT_TRUE(IsSaved());

    ClearNotices();
    data.SellingMineral_Lab(3);
    EXPECT_EQ(services.Effects(), std::vector<int>{25});
    EXPECT_FALSE(IsSaved());
}

TEST_F(TradeTest, MineralBatchForStarsGoesToTheCurrentPlanet) {
    constexpr int MOST = std::numeric_limits<int>::max();
    struct Case {
        double stars;
        int stock;
        int refusal; // the alarm's text, 0 when bought
    };
    // A batch adds 40, so a stock of MOST - 40 lands exactly on the limit and is bought, while
    // MOST - 39 would pass it by one and is refused.
    for (const Case& c : {Case{12, 3, 0}, Case{30, 3, 0}, Case{11.99, 3, 7},
                          // The stock holds up to the int range: a batch that would pass it is refused.
                          Case{12, MOST - 40, 0}, Case{12, MOST - 39, 141}, Case{12, MOST, 141}}) {
        ResetRecord();
        planet = 2;
        data.gameData.m_dUserStar = c.stars;
        Stock(2)[6] = c.stock;

        data.BuyingMineral(6);

        if (c.refusal == 0) {
            EXPECT_EQ(data.gameData.m_dUserStar, c.stars - 12);
            EXPECT_EQ(Stock(2)[6], c.stock + 40);
            // The alarm names the batch: text 88 with the mineral and the count.
            EXPECT_NE(Alarm().find(texts.GetMineralName(6)), std::string::npos);
            EXPECT_NE(Alarm().find("40"), std::string::npos);
            EXPECT_EQ(services.Effects(), (std::vector<int>{23, 14}));
            EXPECT_TRUE(IsSaved());
        } else {
            // Both refusals have to be decided before either side moves: taking the stars first
            // and then failing on the stock would lose them.
            EXPECT_EQ(data.gameData.m_dUserStar, c.stars);
            EXPECT_EQ(Stock(2)[6], c.stock);
            EXPECT_EQ(Alarm(), texts.GetTextValue(c.refusal));
            EXPECT_FALSE(IsSaved());
        }
        EXPECT_EQ(Stock(0)[6], 0);
    }
}

} // namespace
