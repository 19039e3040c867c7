/*
 * Feeds hand-made game records to Progress and checks which milestones it names, then checks the
 * quest gap that RunReport works out from such a list. Watch compares the record with what earlier
 * calls saw, so each test changes the data between calls and passes rising times. Sale taps and
 * the ending are told to it through separate Note calls.
 */
#include <gtest/gtest.h>

#include "Progress.h"
#include "RunReport.h"
#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"

namespace {

std::vector<std::string> Events(const Progress& progress) {
    std::vector<std::string> events;
    for (const Progress::Milestone& m : progress.Milestones()) {
        events.push_back(m.event);
    }
    return events;
}

} // namespace

TEST(ProgressTest, NamesEachMilestoneOnceWhenTheRecordFirstShowsIt) {
    GameData data;
    data.m_iFactoryLv.assign(GameData::PLANET_CNT, 0);
    Progress progress;
    progress.Watch(data, 0.0);
    EXPECT_EQ(Events(progress), (std::vector<std::string>{"planet 0"}));

    // Gold without a tap on the sell button is no sale; with one shortly before, it is.
    data.m_dUserGold = 50;
    progress.Watch(data, 5.0);
    progress.NoteSellTap(9.0);
    // The gold rises from 50 to 300 one second after the tap at 9.0, which is what makes it a
    // sale.
    data.m_dUserGold = 300;
    progress.Watch(data, 10.0);

    // Two drill levels bought at once, a factory level, a lab, a quest and a new planet.
    data.arDrillState[0].state[0] = GameDataManager::BUY_END_EQUIP;
    data.arDrillState[0].state[1] = GameDataManager::BUY_EQUIP;
    data.m_iFactoryLv[3] = 1;
    progress.Watch(data, 20.0);
    data.arLabState[0].state[4] = 1;
    data.arQuestState[7].state[2] = QuestManager::QUEST_COMPLETE_END;
    data.m_iPlanetKind = 2;
    progress.Watch(data, 30.0);
    // Nothing changed since 30.0, so this call must add no event and leave the last milestone's
    // time at 30.0.
    progress.Watch(data, 40.0);

    EXPECT_EQ(Events(progress), (std::vector<std::string>{"planet 0", "first_sale", "first_purchase",
                                                          "level drill 1", "level drill 2", "level factory 1",
                                                          "planet 2", "first_lab", "lab 4", "quest 7"}));
    EXPECT_EQ(progress.QuestsFinished(), 1);
    EXPECT_DOUBLE_EQ(progress.LastMilestoneTime(), 30.0);
}

TEST(ProgressTest, WhatTheRecordStartsWithIsNoMilestone) {
    GameData data;
    data.arLabState[0].state[2] = 1;
    data.arQuestState[0].state[2] = QuestManager::QUEST_COMPLETE_END;
    Progress progress;
    progress.Watch(data, 0.0);
    // QUEST_COMPLETE is not yet finished: the count stays at 1, from quest 0, which was finished
    // before the first Watch.
    data.arQuestState[1].state[2] = QuestManager::QUEST_COMPLETE;
    progress.Watch(data, 1.0);
    EXPECT_EQ(Events(progress), (std::vector<std::string>{"planet 0"}));
    EXPECT_EQ(progress.QuestsFinished(), 1);
}

TEST(ProgressTest, TheLongestQuestGapCountsTheWaitForTheFirstQuest) {
    const auto gap = [](std::vector<Progress::Milestone> milestones) {
        return RunReport::LongestQuestGap(milestones);
    };
    EXPECT_EQ(gap({}), 0.0);
    EXPECT_EQ(gap({{30.0, "first_sale"}, {900.0, "level drill 1"}}), 0.0);
    EXPECT_EQ(gap({{500.0, "quest 0"}, {600.0, "quest 1"}}), 500.0);
    // The quests come at 100, 400 and 450, so the waits are 100, 300 and 50. The level at 900 is
    // no quest and ends no wait.
    EXPECT_EQ(gap({{100.0, "quest 0"}, {400.0, "quest 1"}, {900.0, "level cargo 3"}, {450.0, "quest 2"}}),
              300.0);
}

TEST(ProgressTest, TheEndingFinishesTheFinalQuestAndTheChainOnce) {
    GameData data;
    for (int q = 0; q + 1 < GameData::QUEST_CNT; ++q) {
        data.arQuestState[std::size_t(q)].state[2] = QuestManager::QUEST_COMPLETE_END;
    }
    // Taken, the final quest keeps its status: only the ending says the chain is done.
    data.arQuestState.back().state[2] = QuestManager::QUEST_COMPLETE;
    Progress progress;
    progress.Watch(data, 0.0);
    EXPECT_FALSE(progress.IsChainFinished());
    progress.NoteEnding(50.0);
    // The second call must not name the last quest, index 245, again.
    progress.NoteEnding(60.0);
    EXPECT_TRUE(progress.IsChainFinished());
    EXPECT_EQ(Events(progress), (std::vector<std::string>{"planet 0", "quest 245"}));
}
