/*
 * Checks the rules for spending stars as tables of cases: how many are kept back for labs, and
 * when the refinery may use them. Kept gives the amount that MayRefine and CanSpend take as their
 * last argument, though here the tests pass it in by hand.
 */
#include <gtest/gtest.h>

#include "StarPolicy.h"

namespace {

// Every lab bought but those named, which are open at the prices given (none: a gold lab).
struct Labs {
    // A state of 1 is bought, 0 is open and -1 is locked.
    std::vector<int> states = std::vector<int>(GameData::LAB_CNT, 1);
    StarPolicy::LabPrices prices{};

    Labs& Open(int lab, std::optional<double> stars) {
        states[std::size_t(lab)] = 0;
        prices[std::size_t(lab)] = stars;
        return *this;
    }
    Labs& Locked(int lab) {
        states[std::size_t(lab)] = -1;
        return *this;
    }
};

} // namespace

TEST(StarPolicyTest, KeepsEveryStarWhileALabIsLockedElseThePricesOfTheOpenStarLabs) {
    struct Case {
        const char* what;
        Labs labs;
        double kept;
    };
    const std::vector<Case> cases{
        {"all bought", Labs{}, 0.0},
        {"a worker lab locked", Labs{}.Locked(19), 1234.0},
        {"a gold lab locked", Labs{}.Locked(6), 1234.0},
        {"two star labs open", Labs{}.Open(12, 900.0).Open(19, 8000.0), 8900.0},
        {"a gold lab open", Labs{}.Open(10, std::nullopt), 0.0},
        {"the shells, always open", Labs{}.Open(14, 10.0), 0.0},
    };
    // All cases hold 1234 stars. One locked lab keeps them all, while open star labs keep the sum
    // of their prices, 900 + 8000 = 8900, even when that is more than is held.
    for (const Case& c : cases) {
        EXPECT_EQ(StarPolicy::Kept(c.labs.states, c.labs.prices, 1234.0), c.kept) << c.what;
    }
}

TEST(StarPolicyTest, TheRefineryTakesStarsKeptForLabsOnlyWhenTheQuestsCannotGoOnWithoutIt) {
    using Wish = StarPolicy::RefineryWish;
    constexpr double LONG = StarPolicy::STUCK_SECONDS;
    struct Case {
        const char* what;
        Wish wish;
        double held;
        double kept;
        bool isAllowed;
    };
    // The wish lists the price, whether a quest needs it, whether the player is impatient, whether
    // the mineral never came in, and the seconds stuck. With 1000 kept, 1030 - 30 just leaves
    // enough, while 1029 - 30 is one short.
    const std::vector<Case> cases{
        {"from the stars beyond those kept", {30.0, false, false, false, 0.0}, 1030.0, 1000.0, true},
        {"a star short of them", {30.0, true, true, false, LONG - 1.0}, 1029.0, 1000.0, false},
        {"a mineral that never came in, for a quest", {30.0, true, true, true, 0.0}, 500.0, 1000.0, true},
        {"the same before the player is impatient", {30.0, true, false, true, 0.0}, 500.0, 1000.0, false},
        {"the same for no quest's level", {30.0, false, true, true, LONG}, 500.0, 1000.0, false},
        {"a mineral that comes in, quests stuck for long",
         {30.0, true, true, false, LONG},
         500.0,
         1000.0,
         true},
        {"the same not stuck, for a player saving only for the next lab",
         {30.0, true, true, false, 0.0, false},
         500.0,
         1000.0,
         true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StarPolicy::MayRefine(c.wish, c.held, c.kept), c.isAllowed) << c.what;
    }
    // Price 0 asks whether the refinery is worth a visit at all.
    EXPECT_FALSE(StarPolicy::CanSpend(0.0, 1000.0, 1000.0));
    // At price 0 holding exactly the kept 1000 is not enough; at least something beyond it is
    // needed.
    EXPECT_TRUE(StarPolicy::CanSpend(0.0, 1001.0, 1000.0));
}
