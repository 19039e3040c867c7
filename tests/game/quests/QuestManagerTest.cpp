/*
 * Plays quests through in a test world, from the check in each frame to the tap that pays,
 * finishes, rewards and saves, and on to the board moving up. Most tests prepare the record so
 * that the wanted quest lands in the first slot, step a frame, open the board and tap that row.
 * The tap settles everything in the record at once, and the animation afterwards only shows it.
 * Tests therefore check gold and status right after the tap, and step many frames only to see the
 * board change.
 */
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/state/SaveFile.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "support/QuestPlayer.h"
#include "support/TestWorld.h"

namespace {

// The fixture's quest rows: quest q has kind q % 36 (7 becomes 0 but for the depth quests 40
// and 100), target q + 1, and pays 1000 × (q + 1) gold, lab q % 20 or the refinery by q % 3.
constexpr const char* BOARD = "Popups/popups[4]";
// The top row, which holds the lowest unfinished quest.
constexpr const char* ROW0 = "Popups/popups[4]/board/rTrf/questContentList[0]";

// 0 is open, 1 is complete and waiting for the tap, 2 is finished.
double Status(const TestWorld& world, int quest) {
    return world.Data().arQuestState[size_t(quest)].state[2];
}

double Progress(const TestWorld& world, int quest) {
    return world.Data().arQuestState[size_t(quest)].state[1];
}

// A record whose quests below `first` are finished, with these quests complete.
std::function<void(GameData&)> FinishedBelow(int first, std::vector<int> complete = {}) {
    // Captured by value, because the returned function runs after this call's arguments are gone.
    return [first, complete](GameData& data) {
        QuestPlayer::FinishedBelow(first)(data);
        for (int q : complete) {
            data.arQuestState[size_t(q)].state[2] = QuestManager::QUEST_COMPLETE;
        }
    };
}

TestWorld::Options With(std::function<void(GameData&)> prepare) {
    TestWorld::Options options;
    options.prepare = std::move(prepare);
    return options;
}

TEST(QuestManagerTest, ANewGameShowsTheFirstTenQuestsOnAFullBoard) {
    TestWorld world;
    world.Step(1);
    const QuestManager& quests = *QuestManager::instance;
    EXPECT_EQ(quests.m_iShowQuestIdx, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(world.TextOf("Popups/popups[4]/textCompleteCount"), "0");
    EXPECT_FALSE(world.IsShown("HUD/Menu/Button_Quest/questMark"));
    EXPECT_FLOAT_EQ(quests.rTrf->size.y, 1114.9f);
    world.Tap("HUD/Menu/Button_Quest");
    EXPECT_EQ(world.TextOf(std::string(ROW0) + "/questGrp[0].textInfo"), "Text 601");
    EXPECT_EQ(world.TextOf(std::string(ROW0) + "/questGrp[0].textQuestValue"), "(0/1)");
    EXPECT_TRUE(world.IsShown("Popups/popups[4]/board/rTrf/questContentList[9]"));
    // The rows scroll under the wheel, down to the last one and no further.
    world.Wheel({640, 400}, -100);
    // The furthest position lines the content's end up with its parent's end; the wheel turn is
    // large enough to run past it if nothing held it.
    EXPECT_FLOAT_EQ(quests.rTrf->localPosition.y, quests.rTrf->Parent()->size.y - 1114.9f);
}

TEST(QuestManagerTest, RowsShowProgressByKindAndNothingForActionQuests) {
    TestWorld world(With([](GameData& data) {
        QuestPlayer::FinishedBelow(12)(data);
        data.arQuestState[12].state[1] = 1500; // kind 12: touches, target 13
    }));
    world.Step(1);
    world.Tap("HUD/Menu/Button_Quest");
    const std::string rows = "Popups/popups[4]/board/rTrf/";
    // Progress is shortened for display but not cut to the target: 1500 reads 1.50K of 13.
    EXPECT_EQ(world.TextOf(rows + "questContentList[0]/questGrp[0].textQuestValue"), "(1.50K/13)");
    // Slot 8 holds quest 20, a lab quest: no icon, no progress.
    EXPECT_FALSE(world.IsShown(rows + "questContentList[8]/questGrp[8].imageMineral"));
    EXPECT_EQ(world.TextOf(rows + "questContentList[8]/questGrp[8].textQuestValue"), "");
    EXPECT_TRUE(world.IsShown(rows + "questContentList[8]/questGrp[8].grpStarRefinery")) << "20 % 3 = 2";
    EXPECT_EQ(
        world.TextOf(rows + "questContentList[8]/questGrp[8].grpStarRefinery/questGrp[8].textStarRefinery"),
        "Text 98");
}

TEST(QuestManagerTest, ALevelQuestIsCompleteOnlyWhileExactlyItsLevelIsInUse) {
    TestWorld world;
    world.Step(1);
    world.Gm().m_iDrillLv = 1; // quest 0: drill level 1
    world.Step(1);
    EXPECT_EQ(Status(world, 0), 1.0);
    EXPECT_TRUE(world.IsShown("HUD/Menu/Button_Quest/questMark"));
    // Level 2 is no match for a target of 1. The quest was complete but not yet tapped, so it
    // falls back to open and the mark goes.
    world.Gm().m_iDrillLv = 2;
    world.Step(1);
    EXPECT_EQ(Status(world, 0), 0.0);
    EXPECT_EQ(Progress(world, 0), 2.0);
    EXPECT_FALSE(world.IsShown("HUD/Menu/Button_Quest/questMark"));
}

TEST(QuestManagerTest, ALabQuestCompletesOneFrameAfterItsLabIsFound) {
    TestWorld world(With(FinishedBelow(15))); // quest 15: lab 2 bought
    world.Step(1);
    world.Owner().SetLabState(2, 1);
    // This frame finds the lab bought and only raises the flag in the progress. The next frame
    // acts on that flag and completes the quest.
    world.Step(1);
    EXPECT_EQ(Progress(world, 15), 1.0);
    EXPECT_EQ(Status(world, 15), 0.0);
    world.Step(1);
    EXPECT_EQ(Status(world, 15), 1.0);
}

TEST(QuestManagerTest, AnActionCountsOnlyForQuestsOnTheBoard) {
    // Quest 26 waits for repair kits; it is not on the board while quests 16..25 are open.
    TestWorld world(With(FinishedBelow(16)));
    world.Step(1);
    // Quest 26 is in no slot, so the action leaves no trace on it.
    QuestManager::instance->CheckQuestState_13_35(26);
    EXPECT_EQ(Progress(world, 26), 0.0);
    FinishedBelow(26)(world.Data());
    // Rebuilds the slots from the changed record. Without this the board would still hold quests
    // 16 to 25 and the action would be ignored again.
    QuestManager::instance->SetQuestInfo();
    QuestManager::instance->CheckQuestState_13_35(26);
    world.Step(1);
    EXPECT_EQ(Status(world, 26), 1.0);
}

TEST(QuestManagerTest, EmptySlotsAtTheEndOfTheChainAreNeverWalked) {
    // The final quest counts UFOs here; once quest 0 leaves, it is the only quest shown.
    TestWorld::Options options = With([](GameData& data) {
        // Opening quest 0 again gives a board of quests 0 and 245. Once quest 0 is finished, 245
        // stands alone with nine empty slots behind it.
        FinishedBelow(245)(data);
        data.arQuestState[0].state[2] = QuestManager::QUEST_NOT_COMPLETE;
    });
    options.editAssets = [](const std::filesystem::path& assets) {
        // Quest 245 (the last row) becomes a kind 9 quest.
        std::filesystem::path file = assets / "tables/quest.xml";
        std::ifstream in(file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t row = text.rfind("<data><value0>");
        // Replaces the opening tags together with the old kind, up to the closing tag, so the rest
        // of the row keeps its values.
        text.replace(row, text.find("</value0>", row) - row, "<data><value0>9");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the world reads it.
        std::ofstream(file) << text;
    };
    TestWorld world(options);
    world.Step(1);
    // Level 1 meets quest 0, so the tap on its row can finish it.
    world.Gm().m_iDrillLv = 1;
    world.Tap("HUD/Menu/Button_Quest");
    world.Tap(ROW0);
    // Lets the reward animation run out, after which the board is chosen again.
    world.Step(80);
    EXPECT_EQ(QuestManager::instance->m_iShowQuestIdx[0], 245);
    EXPECT_EQ(QuestManager::instance->m_iShowQuestIdx[1], QuestManager::EMPTY_SLOT);
    // An empty slot names no quest, so a count that walked it would use the marker as an index
    // into the quest list.
    world.Gm().CheckQuestUFO();
    EXPECT_EQ(Progress(world, 245), 1.0) << "one UFO, one step of progress";
}

// Quest 5: hold 1500.5 gold; it pays the refinery.
TestWorld::Options DeliveryReady() {
    // Quest 5 is already complete and 2000 gold covers its 1500.5, so the top row can be tapped
    // after the first step. Payment leaves 499.5.
    return With([](GameData& data) {
        FinishedBelow(5, {5})(data);
        data.m_dUserGold = 2000;
    });
}

TEST(QuestManagerTest, TheTapPaysFinishesRewardsAndSavesAtOnce) {
    TestWorld world(DeliveryReady());
    world.Step(1);
    world.Tap("HUD/Menu/Button_Quest");
    world.Tap(ROW0);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 2000 - 1500.5);
    EXPECT_EQ(Status(world, 5), 2.0);
    EXPECT_EQ(world.Data().m_iStarRefineryState, 1);
    EXPECT_TRUE(world.IsShown("Popups/popups[4]/panel_not_touch")) << "the emblem plays";
    // Reads the save from disk while the game is still running, which shows that the tap itself
    // wrote it.
    const SaveFile::LoadResult saved = SaveFile(world.DataFolder()).Peek();
    ASSERT_EQ(saved.status, SaveFile::LoadResult::Status::Loaded);
    EXPECT_EQ(saved.data.arQuestState[5].state[2], 2.0);
    EXPECT_DOUBLE_EQ(saved.data.m_dUserGold, 2000 - 1500.5);
    // The log counts the quest just finished: five before it, six with it.
    ASSERT_FALSE(saved.data.arLabHistoryData.empty());
    EXPECT_EQ(saved.data.arLabHistoryData[0].m_iKind, 15);
    EXPECT_EQ(saved.data.arLabHistoryData[0].textInfo, "Text 161 6");

    // The animations run out and only show it: the next quest moves up.
    world.Step(80);
    EXPECT_FALSE(world.IsShown("Popups/popups[4]/panel_not_touch"));
    EXPECT_EQ(QuestManager::instance->m_iShowQuestIdx[0], 6);
    EXPECT_EQ(world.TextOf("Popups/popups[4]/textCompleteCount"), "6");
    // Checked a second time because the end of the animation must not take the gold again.
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 2000 - 1500.5);
}

TEST(QuestManagerTest, QuittingPausingOrClosingWhileTheRewardPlaysLosesNothingAndBlocksNothing) {
    // Each interruption gets a new world, stopped while the panel that blocks touches is still up.
    for (const char* interruption : {"quit", "pause", "close"}) {
        TestWorld world(DeliveryReady());
        world.Step(1);
        world.Tap("HUD/Menu/Button_Quest");
        world.Tap(ROW0);
        if (std::string(interruption) == "quit") {
            // The restarted game has only the saved record to go by, so the gold and status below
            // hold only if the tap had saved them.
            world.Restart();
            world.Step(1);
        } else if (std::string(interruption) == "pause") {
            world.Pause(true);
        } else {
            world.Tap("Popups/popups[4]/Button_Close");
        }
        EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 2000 - 1500.5) << interruption;
        EXPECT_EQ(Status(world, 5), 2.0) << interruption;
        EXPECT_FALSE(world.IsShown("Popups/popups[4]/panel_not_touch")) << interruption;
        // The next quest is in place without the animation having run to its end.
        EXPECT_EQ(QuestManager::instance->m_iShowQuestIdx[0], 6) << interruption;
        if (std::string(interruption) == "close") {
            world.Step(200); // the refinery's message goes
            world.PressBack();
            EXPECT_TRUE(world.IsShown("Messages/exitPopup")) << "the back key works again";
        }
    }
}

TEST(QuestManagerTest, TheRefineryButtonFollowsItsStateAndItsMarkGoesAtTheFirstVisit) {
    const std::string button = "Popups/popups[4]/starRerineryBtn";
    // State 0 hides the button, 1 shows it with the mark, and 2, reached by a visit, shows it
    // without.
    for (const auto& [state, shown, marked] :
         {std::tuple{0, false, false}, {1, true, true}, {2, true, false}}) {
        // The copy is needed because a C++17 lambda cannot capture a structured binding by its
        // plain name.
        TestWorld world(With([state = state](GameData& data) { data.m_iStarRefineryState = state; }));
        world.Step(1);
        world.Tap("HUD/Menu/Button_Quest");
        EXPECT_EQ(world.IsShown(button), shown) << state;
        EXPECT_EQ(world.IsShown(button + "/starRerineryMark"), marked) << state;
    }
    // Quest 5 opens the refinery: the button and its mark show at once, and a visit clears it.
    TestWorld world(DeliveryReady());
    world.Step(1);
    world.Tap("HUD/Menu/Button_Quest");
    world.Tap(ROW0);
    world.Step(200);
    EXPECT_TRUE(world.IsShown(button + "/starRerineryMark"));
    world.Tap(button);
    EXPECT_TRUE(world.IsShown("Popups/popups[5]"));
    EXPECT_FALSE(world.IsShown(BOARD));
    EXPECT_EQ(world.Data().m_iStarRefineryState, 2);
    // Asks for the mark's own flag: the board is closed by now, so IsShown would be false whether
    // or not the mark had been cleared.
    EXPECT_FALSE(world.Find(button + "/starRerineryMark")->ActiveSelf());
}

TEST(QuestManagerTest, ADeliveryNoLongerCoveredAtTheTapPaysNothing) {
    TestWorld world(DeliveryReady());
    world.Step(1);
    world.Tap("HUD/Menu/Button_Quest");
    world.Data().m_dUserGold = 1000; // spent since the board last looked
    // The amount is tested again at the tap. 1000 is short of 1500.5, so the quest falls from
    // complete to open and neither payment nor animation starts.
    world.Tap(ROW0);
    EXPECT_DOUBLE_EQ(world.Data().m_dUserGold, 1000);
    EXPECT_EQ(Status(world, 5), 0.0);
    EXPECT_FALSE(world.IsShown("Popups/popups[4]/panel_not_touch"));
}

TEST(QuestManagerTest, ALabRewardOpensOnlyALockedLab) {
    // -1 is a locked lab, which the reward raises to 0. A lab already at 3 must keep its level,
    // not be set back to 0.
    for (const auto& [before, after] : {std::pair{-1, 0}, {3, 3}}) {
        // Quest 1: power level 2; it opens lab 1.
        TestWorld world(With([before = before](GameData& data) {
            FinishedBelow(1, {1})(data);
            data.arLabState[0].state[1] = before;
        }));
        world.Step(1);
        // The record marks quest 1 complete, but a level quest is checked against the live level,
        // so without level 2 it would fall back before the tap.
        world.Gm().m_iPowerLv = 2;
        world.Tap("HUD/Menu/Button_Quest");
        world.Tap(ROW0);
        EXPECT_EQ(world.Owner().GetLabState(1), after) << before;
        EXPECT_EQ(world.TextOf("Messages/alarmPopup/textAlarm"), "Text 551");
    }
}

TEST(QuestManagerTest, TheFinalQuestOpensTheEndingWhichClosesAgain) {
    TestWorld::Options options = With(FinishedBelow(245, {245}));
    options.editAssets = [](const std::filesystem::path& assets) {
        // The shipped English texts, so that the totals read as the player sees them.
        std::filesystem::copy_file(std::filesystem::path(STRATOVEX_SOURCE_DIR) / "assets/texts/text_en.xml",
                                   assets / "texts/text_en.xml",
                                   std::filesystem::copy_options::overwrite_existing);
    };
    TestWorld world(options);
    world.Step(1);
    world.Tap("HUD/Menu/Button_Quest");
    world.Tap(ROW0);
    EXPECT_TRUE(world.IsShown("FullScreen/Panel_Ending"));
    EXPECT_EQ(Status(world, 245), 1.0) << "the final quest is never finished";
    // The total includes the final quest although its status is still 1: 245 finished and this one
    // make 246.
    EXPECT_NE(world.TextOf("FullScreen/Panel_Ending/textTotals").find("Quests completed: 246"),
              std::string::npos);
    world.PressBack();
    // The extra frame would reveal a back press that was handled twice, first by the ending and
    // then by the board.
    world.Step(1);
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_Ending"));
    EXPECT_TRUE(world.IsShown(BOARD)) << "the same press did not also close the board";
    // The final quest stays complete, so its row can open the ending again, this time to be closed
    // by the button.
    world.Tap(ROW0);
    world.Tap("FullScreen/Panel_Ending/Button_EndingClose");
    EXPECT_FALSE(world.IsShown("FullScreen/Panel_Ending"));
}

TEST(QuestManagerTest, FinishedQuestsCountForTheAchievementUpToAHundred) {
    // Quests 0 to 149 are finished, so the count passes 100 and has to be held there.
    TestWorld world(With(FinishedBelow(150, {150})));
    world.Step(1);
    QuestManager::instance->CheckQuestCntAchievement();
    EXPECT_EQ(world.Data().m_iAchievement[2], 100);
}

} // namespace
