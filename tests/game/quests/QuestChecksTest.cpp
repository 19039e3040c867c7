/*
 * Checks the rules that move a single quest entry: which live value a kind reads, whether it meets
 * the target, and when the status changes. An entry keeps its progress in state[1] and its status
 * in state[2], where 0 is open, 1 complete and 2 finished. State quests follow their condition in
 * both directions, while counted and action quests are completed from stored progress. The checks
 * return true only on the change to complete, so a caller can announce it once.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "game/quests/QuestChecks.h"

namespace {

using QuestChecks::LabTest;

// The entry starts with three zeros; state[0] is left at 0.
GameDataQuestState Entry(double progress, double status) {
    GameDataQuestState entry(3);
    entry.state[1] = progress;
    entry.state[2] = status;
    return entry;
}

TEST(QuestChecksTest, StateKindsReadTheirLiveValue) {
    GameData data;
    data.m_iFactoryLv = {4, 5, 6, 7, 8};
    data.m_iCargoLv = {9, 10, 11, 12, 13};
    data.m_dUserGold = 1234.5;
    data.arMineralState[2].state[3] = 20;
    // A decoy on planet 0: reading the wrong planet's minerals would give 99 instead of 20.
    data.arMineralState[0].state[3] = 99;
    data.m_fKMeter = {1, 2, 3, 4, 55};
    // After the record come the levels that kinds 0, 1 and 2 read, then the current planet, which
    // only the mineral kind uses here.
    const QuestChecks::World world{&data, 5, 6, 7, 2};
    struct Case {
        int kind;
        int questIdx;
        int param;
        double current;
    };
    // The quest index picks the planet: factory quest 62 reads 4 from planet 0 and quest 70 reads
    // 5 from planet 1. An index without a planet for its kind, such as cargo quest 62, reads 0.
    const Case cases[] = {
        {0, 0, 0, 5},
        {1, 0, 0, 6},
        {2, 0, 0, 7},
        // Factory, cargo and depth quests read the planet of their index, not the ship's.
        {3, 62, 0, 4},
        {3, 70, 0, 5},
        {3, 1, 0, 0},
        {4, 241, 0, 13},
        {4, 62, 0, 0},
        {5, 0, 0, 1234.5},
        // Minerals come from the current planet's cargo; a kind outside the list reads 0.
        {6, 0, 3, 20},
        {6, 0, 18, 0},
        {6, 0, -1, 0},
        {7, 244, 3, 55},
        {7, 0, 4, 1},
        {7, 1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuestChecks::CurrentValue(c.kind, c.questIdx, c.param, world), c.current)
            << "kind " << c.kind << " quest " << c.questIdx;
    }
    // Planet -1 must not be used as an index into the mineral lists.
    const QuestChecks::World nowhere{&data, 0, 0, 0, -1};
    EXPECT_EQ(QuestChecks::CurrentValue(6, 0, 3, nowhere), 0.0) << "before the ship lands";
}

TEST(QuestChecksTest, LevelsMustMatchExactlyAmountsAndDepthsReachTheTarget) {
    struct Case {
        int kind;
        double current;
        double target;
        bool holds;
    };
    // Level 6 fails a target of 5 because levels need equality, while 25 minerals satisfy a target
    // of 20.
    for (const Case c : {Case{0, 5, 5, true},
                         {0, 6, 5, false},
                         {0, 4, 5, false},
                         {4, 0, 0, true},
                         {5, 1000, 1000, true},
                         {5, 999.99, 1000, false},
                         {6, 25, 20, true},
                         {7, 12.5f, 12.5f, true},
                         {7, 12.4f, 12.5f, false}}) {
        EXPECT_EQ(QuestChecks::Holds(c.kind, c.current, c.target), c.holds)
            << c.kind << ": " << c.current << " vs " << c.target;
    }
}

TEST(QuestChecksTest, AStateQuestFollowsItsConditionBothWaysUntilFinished) {
    GameDataQuestState entry = Entry(0, 0);
    EXPECT_TRUE(QuestChecks::CheckState(entry, 5, true));
    EXPECT_EQ(entry.state, (std::vector<double>{0, 5, 1}));
    EXPECT_FALSE(QuestChecks::CheckState(entry, 5, true)) << "already complete: no second tip";
    // Losing the condition takes the status back to 0 and still records the new value, so the
    // quest can complete again later.
    EXPECT_FALSE(QuestChecks::CheckState(entry, 6, false));
    EXPECT_EQ(entry.state, (std::vector<double>{0, 6, 0}));
    EXPECT_TRUE(QuestChecks::CheckState(entry, 5, true));

    GameDataQuestState finished = Entry(3, 2);
    EXPECT_FALSE(QuestChecks::CheckState(finished, 9, false));
    EXPECT_EQ(finished.state, (std::vector<double>{0, 3, 2})) << "a finished quest is never touched";
}

TEST(QuestChecksTest, ACountedQuestCompletesAtItsTargetAndNeverFallsBack) {
    GameDataQuestState entry = Entry(2, 0);
    EXPECT_FALSE(QuestChecks::CheckCounted(entry, 3));
    // The counting is done elsewhere; the check only compares the stored progress with the target.
    entry.state[1] = 3;
    EXPECT_TRUE(QuestChecks::CheckCounted(entry, 3));
    entry.state[1] = 0;
    EXPECT_FALSE(QuestChecks::CheckCounted(entry, 3));
    EXPECT_EQ(entry.state[2], 1.0);
    EXPECT_EQ(entry.state[1], 0.0) << "counted checks never write the progress";

    // Progress read from a file may be anything.
    GameDataQuestState huge = Entry(1e300, 0);
    EXPECT_TRUE(QuestChecks::CheckCounted(huge, 3));
    // NaN compares false with every number, so it never reaches the target and the quest stays
    // open.
    GameDataQuestState broken = Entry(std::nan(""), 0);
    EXPECT_FALSE(QuestChecks::CheckCounted(broken, 3));
    EXPECT_FALSE(QuestChecks::CheckAction(broken, false));
}

TEST(QuestChecksTest, AnActionQuestCompletesOneCheckAfterItsLabTestPasses) {
    GameDataQuestState entry = Entry(0, 0);
    EXPECT_FALSE(QuestChecks::CheckAction(entry, false));
    EXPECT_EQ(entry.state, (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(QuestChecks::CheckAction(entry, true));
    EXPECT_EQ(entry.state, (std::vector<double>{0, 1, 0})) << "the flag is raised, the status waits";
    // The flag raised by the previous call is enough: the quest completes even though the lab test
    // now fails.
    EXPECT_TRUE(QuestChecks::CheckAction(entry, false));
    EXPECT_EQ(entry.state[2], 1.0);
}

TEST(QuestChecksTest, TheActionFlagIsRaisedOnlyOnQuestsNotYetComplete) {
    for (const auto& [status, progress] : {std::pair{0.0, 1.0}, {1.0, 0.0}, {2.0, 0.0}}) {
        GameDataQuestState entry = Entry(0, status);
        QuestChecks::RaiseActionFlag(entry);
        EXPECT_EQ(entry.state[1], progress) << status;
    }
}

TEST(QuestChecksTest, EveryLabKindTestsItsLab) {
    using Kind = LabTest::Kind;
    for (int kind = 13; kind <= 32; ++kind) {
        const LabTest test = QuestChecks::LabTestOf(kind);
        // A lab's number is the kind less 13, so kind 14 tests lab 1 and kinds 20 to 24 test labs
        // 7 to 11. These need the lab at its maximum; the others need it bought, except 26 and 27,
        // which test no lab.
        const bool leveled = kind == 14 || (kind >= 20 && kind <= 24);
        const Kind expected = kind == 26 || kind == 27 ? Kind::NONE : leveled ? Kind::MAXIMUM : Kind::BOUGHT;
        EXPECT_EQ(test.kind, expected) << kind;
        if (expected != Kind::NONE) {
            EXPECT_EQ(test.lab, kind - 13);
        }
    }
    for (int kind : {12, 33, 34, 35, 36}) {
        EXPECT_EQ(QuestChecks::LabTestOf(kind).kind, Kind::NONE) << kind;
    }
}

} // namespace
