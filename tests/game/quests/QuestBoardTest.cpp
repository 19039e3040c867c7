/*
 * Checks how the quest board is chosen from the quest states: the ten lowest unfinished quests
 * fill the slots in order, with counts of the finished, waiting and remaining ones. The number of
 * rows and the content height follow from what remains. A quest's status sits in state[2] as a
 * double, which may hold a value that is no status at all.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "game/quests/QuestBoard.h"

namespace {

constexpr int DONE = QuestBoard::QUEST_COMPLETE_END;

// A record whose quests below `firstOpen` are finished.
GameData FinishedUpTo(int firstOpen) {
    GameData data;
    // `firstOpen` itself stays open, so 243 leaves quests 243 to 245 and 246 leaves none.
    for (int q = 0; q < firstOpen; ++q) {
        data.arQuestState[size_t(q)].state[2] = DONE;
    }
    return data;
}

TEST(QuestBoardTest, ANewGameShowsTheFirstTenQuests) {
    const QuestBoard board = QuestBoard::Choose(GameData().arQuestState);
    for (int slot = 0; slot < QuestBoard::SLOT_CNT; ++slot) {
        EXPECT_EQ(board.slots[size_t(slot)], slot);
    }
    EXPECT_EQ(board.remaining, 246);
    EXPECT_EQ(board.waiting, 0);
    EXPECT_EQ(board.finished, 0);
    EXPECT_EQ(board.ShownRows(), 10);
    EXPECT_FLOAT_EQ(board.ContentHeight(), 1114.9f);
}

TEST(QuestBoardTest, ShowsTheLowestUnfinishedQuestsAndCountsTheWaitingOnes) {
    GameData data;
    data.arQuestState[0].state[2] = DONE;
    data.arQuestState[2].state[2] = DONE;
    data.arQuestState[3].state[2] = 1;
    data.arQuestState[12].state[2] = 1; // beyond the board: not waiting on it
    data.arQuestState[5].state[2] = 7;  // no status code: neither shown nor counted
    const QuestBoard board = QuestBoard::Choose(data.arQuestState);
    EXPECT_EQ(board.slots, (std::array<int, 10>{1, 3, 4, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(board.waiting, 2);
    EXPECT_EQ(board.finished, 2);
    // Quests 0 and 2 are finished, and quest 5 has no valid status, so three drop out.
    EXPECT_EQ(board.remaining, 246 - 3);
}

TEST(QuestBoardTest, StatusesAreTruncatedAndValuesThatAreNoCodeAreSkipped) {
    GameData data;
    // Cut to whole numbers, 2.9 is finished, -0.5 is open and 1.5 is waiting. NaN and 1e300 have
    // no int value, and converting them would be undefined, so they must be refused beforehand.
    const double statuses[] = {2.9, -0.5, 1.5, std::nan(""), 1e300, -1, 3};
    for (size_t q = 0; q < std::size(statuses); ++q) {
        data.arQuestState[q].state[2] = statuses[q];
    }
    const QuestBoard board = QuestBoard::Choose(data.arQuestState);
    EXPECT_EQ(board.finished, 1);
    EXPECT_EQ(board.waiting, 1);
    EXPECT_EQ(board.slots[0], 1);
    EXPECT_EQ(board.slots[1], 2);
    EXPECT_EQ(board.slots[2], 7) << "quests 3 to 6 hold no status";
}

TEST(QuestBoardTest, TheBoardShrinksToTheQuestsLeft) {
    struct Case {
        int left;
        int rows;
        float height;
    };
    // A row takes 111.49: five make 557.45, while three would make 334.47 and are held at the
    // least height, 542. With nothing left, one row still shows.
    for (const Case c : {Case{12, 10, 1114.9f},
                         {10, 10, 1114.9f},
                         {5, 5, 557.45f},
                         {3, 3, 542.0f},
                         {1, 1, 542.0f},
                         {0, 1, 542.0f}}) {
        const QuestBoard board = QuestBoard::Choose(FinishedUpTo(246 - c.left).arQuestState);
        EXPECT_EQ(board.ShownRows(), c.rows) << c.left;
        EXPECT_FLOAT_EQ(board.ContentHeight(), c.height) << c.left;
    }
}

TEST(QuestBoardTest, SlotsBeyondTheLastQuestsStayEmpty) {
    const QuestBoard three = QuestBoard::Choose(FinishedUpTo(243).arQuestState);
    EXPECT_EQ(three.slots, (std::array<int, 10>{243, 244, 245, -1, -1, -1, -1, -1, -1, -1}));
    EXPECT_EQ(three.finished, 243);
    const QuestBoard none = QuestBoard::Choose(FinishedUpTo(246).arQuestState);
    EXPECT_EQ(none.slots[0], QuestBoard::EMPTY_SLOT);
}

} // namespace
