/*
 * Plays the quest chain from several starting points and checks which quests get finished and when
 * the ending panel shows. Each test builds a world from ShippedChain, steps it one frame before
 * making the player, then compares the quest numbers Play returns with the expected ones. Quest
 * 245 closes the chain, and finishing it opens the ending.
 */
#include <filesystem>
#include <gtest/gtest.h>
#include <numeric>

#include "game/quests/QuestManager.h"
#include "game/state/GameData.h"
#include "support/QuestPlayer.h"
#include "support/TestWorld.h"

namespace {

// The shipped tables and texts in place of the fixtures: the chain the player meets.
TestWorld::Options ShippedChain(int finishedBelow) {
    TestWorld::Options options;
    options.editAssets = [](const std::filesystem::path& assets) {
        // Overwriting is needed because copy throws on a file that is already there unless an
        // option says what to do with it.
        std::filesystem::copy(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "assets", assets,
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    };
    options.prepare = QuestPlayer::FinishedBelow(finishedBelow);
    return options;
}

std::vector<int> Range(int first, int last) {
    // Both ends count, so Range(60, 62) has 62 - 60 + 1 = 3 numbers. A `last` more than one below
    // `first` would turn into a huge size.
    std::vector<int> out(size_t(last - first + 1));
    std::iota(out.begin(), out.end(), first);
    return out;
}

TEST(QuestPlayerTest, EveryQuestOfTheChainCanBeFinishedInPlayAndTheLastOneEndsTheGame) {
    TestWorld world(ShippedChain(0));
    world.Step(1);
    QuestPlayer player(world);
    EXPECT_EQ(player.Play(GameData::QUEST_CNT), Range(0, 245));
    for (int q = 0; q < 245; ++q) {
        ASSERT_EQ(world.Data().arQuestState[size_t(q)].state[2], QuestManager::QUEST_COMPLETE_END) << q;
    }
    // The last quest stops at QUEST_COMPLETE, one state short of the QUEST_COMPLETE_END that
    // quests 0 to 244 reach.
    EXPECT_EQ(world.Data().arQuestState[245].state[2], QuestManager::QUEST_COMPLETE);
    EXPECT_TRUE(world.IsShown("FullScreen/Panel_Ending"));
    player.CloseEnding();
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_Ending"));
}

TEST(QuestPlayerTest, PlayStartsFromAnyPointOfTheChain) {
    for (const int first : {60, 150, 240}) {
        TestWorld world(ShippedChain(first));
        world.Step(1);
        QuestPlayer player(world);
        EXPECT_EQ(player.Play(3), Range(first, first + 2)) << first;
    }
}

TEST(QuestPlayerTest, TheFinalQuestIsReachedFromARecordOfAllTheOthersDone) {
    TestWorld world(ShippedChain(245));
    world.Step(1);
    QuestPlayer player(world);
    // Five quests are asked for but one is left, so Play has to stop at the end of the chain.
    EXPECT_EQ(player.Play(5), std::vector<int>{245});
    EXPECT_TRUE(world.IsShown("FullScreen/Panel_Ending"));
    player.CloseEnding();
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_Ending"));
    EXPECT_TRUE(world.IsShown("Popups/popups[4]")) << "back on the board, the final quest still there";
}

} // namespace
