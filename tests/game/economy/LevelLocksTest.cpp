/*
 * Checks the lock rules on bare level lists, without the game data around them. Entries hold 0 for
 * open, 1 for locked and 3 or 4 for bought. The lab rule works from a given entry onward, while
 * the last level has a rule of its own: it opens only when every level before it is bought.
 */
#include <gtest/gtest.h>

#include "game/economy/LevelLocks.h"

namespace {

GameDataState Record(std::vector<int> states) {
    GameDataState record;
    record.state = std::move(states);
    return record;
}

TEST(LevelLocksTest, LabLockClosesUnboughtLevelsFromItsFirstEntryUntilTheLabIsBought) {
    struct Case {
        const char* what;
        bool isLabBought;
        // Zero-based entry where the lab's reach begins: with 2, entries 0 and 1 keep their values
        // even if they are locked.
        int stLv;
        std::vector<int> before, after;
    };
    const Case cases[] = {
        {"closed lab locks unbought levels, not the ones before", false, 2, {0, 0, 0, 0, 0}, {0, 0, 1, 1, 1}},
        {"closed lab keeps bought levels and skips the last-level rule",
         false,
         2,
         {4, 0, 3, 0, 0},
         {4, 0, 3, 1, 1}},
        {"bought lab opens its levels, the last stays locked", true, 2, {4, 0, 1, 1, 1}, {4, 0, 0, 0, 1}},
        {"bought lab leaves levels before its first entry", true, 2, {1, 3, 1, 0, 1}, {1, 3, 0, 0, 1}},
        {"last level opens once all others are bought", true, 2, {3, 3, 4, 3, 1}, {3, 3, 4, 3, 0}},
        {"last level bought stays bought", true, 2, {3, 3, 1, 3, 4}, {3, 3, 0, 3, 4}},
    };
    for (const Case& c : cases) {
        GameDataState record = Record(c.before);
        LevelLocks::CheckLabOpen(c.isLabBought, c.stLv, record);
        EXPECT_EQ(record.state, c.after) << c.what;
    }
}

TEST(LevelLocksTest, LastLevelOpensOnlyWhenEveryOtherLevelIsBought) {
    std::vector<int> states(20, 3);
    states[18] = 0; // 18 of 19 earlier levels bought
    states[19] = 0;
    GameDataState record = Record(states);
    LevelLocks::CheckBodyOpen(record);
    EXPECT_EQ(record.state[19], 1);
    EXPECT_EQ(record.state[18], 0);

    record.state[18] = 4;
    // Buying entry 18 does not open entry 19 by itself; the rule has to be run again after the
    // purchase.
    LevelLocks::CheckBodyOpen(record);
    EXPECT_EQ(record.state[19], 0);

    // A last level that is not locked is left alone.
    record.state[19] = 3;
    LevelLocks::CheckBodyOpen(record);
    EXPECT_EQ(record.state[19], 3);
}

} // namespace
