#include <gtest/gtest.h>

#include "game/quests/QuestManager.h"
#include "game/state/GameData.h"
#include "game/world/EventsWorld.h"

namespace {

// An action of one kind marks only the shown quests of that kind that are not complete.
TEST(QuestManagerTest, AnActionMarksTheShownUnfinishedQuestsOfItsKindOnly) {
    EventsWorld w;
    w.ShowQuests({{0, 35}, {1, 35}, {2, 34}, {4, 35}});
    QuestManager& quests = *QuestManager::instance;
    quests.m_iShowQuestIdx = {0, 1, 2}; // quest 4 has the kind but is not on the board
    w.Data().arQuestState[1].state[2] = QuestManager::QUEST_COMPLETE;
    quests.CheckQuestState_13_35(35);
    EXPECT_DOUBLE_EQ(w.QuestProgress(0), 1.0);
    EXPECT_DOUBLE_EQ(w.QuestProgress(1), 0.0);
    EXPECT_DOUBLE_EQ(w.QuestProgress(2), 0.0);
    EXPECT_DOUBLE_EQ(w.QuestProgress(4), 0.0);
    EXPECT_EQ(quests.GetQuestKind(3), -1); // a row without a kind
}

} // namespace
