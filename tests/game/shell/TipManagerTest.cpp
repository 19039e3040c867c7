#include <gtest/gtest.h>

#include <vector>

#include "ShellWorld.h"
#include "game/shell/TipManager.h"

namespace {

// Half-second frames: a tip lasts exactly 40 of them.
constexpr float DT = 0.5f;
constexpr int FRAMES_PER_TIP = 40;

class TipManagerTest : public ::testing::Test {
protected:
    TipManagerTest() : world(DT) {}

    // Starts the rotation from `unlocked` saved tips (the first frame runs the start).
    void StartWith(int unlocked) {
        world.data.gameData.m_iTipMaxIdx = unlocked;
        world.Step();
        tips = world.shell.tipManager;
    }
    // The tip numbers shown over the next `count` rotation periods, starting with the one shown now.
    std::vector<int> Rotation(int count) {
        std::vector<int> shown{tips->m_iTipIdx};
        for (int i = 1; i < count; ++i) {
            world.Step(FRAMES_PER_TIP);
            shown.push_back(tips->m_iTipIdx);
        }
        return shown;
    }
    const std::string& Bar() const { return tips->textTip->GetText(); }

    ShellWorld world;
    TipManager* tips = nullptr;
};

std::vector<int> Range(int from, int to) {
    std::vector<int> numbers;
    for (int n = from; n <= to; ++n) {
        numbers.push_back(n);
    }
    return numbers;
}

std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(TipManagerTest, NewGameRotatesItsFifteenTipsEveryTwentySecondsAndWraps) {
    StartWith(15);
    EXPECT_EQ(Rotation(17), Concat(Range(0, 14), {0, 1}));
    EXPECT_EQ(Bar(), world.Text(TipManager::FIRST_TIP_TEXT + 1));
    EXPECT_EQ(tips->textTip->GetColor(), TipManager::WHITE);
    // Sampled one frame after the change: the next comes a whole period later, not a frame early.
    world.Step(FRAMES_PER_TIP - 2);
    EXPECT_EQ(tips->m_iTipIdx, 1);
    world.Step();
    EXPECT_EQ(tips->m_iTipIdx, 2);
}

TEST_F(TipManagerTest, AfterTheFirstPassTheRotationKeepsToTheLatestTips) {
    struct Case {
        int unlocked;
        std::vector<int> expected;
    };
    const Case cases[] = {
        {18, Concat(Range(0, 17), Range(3, 17))},
        {40, Concat(Range(10, 39), {10, 11})},
        {100, Concat(Range(70, 99), {70, 71})},
        {5, Concat(Range(0, 4), {0, 1})},
    };
    for (const Case& c : cases) {
        ShellWorld fresh(DT);
        fresh.data.gameData.m_iTipMaxIdx = c.unlocked;
        fresh.Step();
        std::vector<int> shown{fresh.shell.tipManager->m_iTipIdx};
        while (shown.size() < c.expected.size()) {
            fresh.Step(FRAMES_PER_TIP);
            shown.push_back(fresh.shell.tipManager->m_iTipIdx);
        }
        EXPECT_EQ(shown, c.expected) << c.unlocked << " unlocked";
    }
}

TEST_F(TipManagerTest, UpgradesUnlockThreeTipsUpToAHundredWithoutChangingTheBar) {
    StartWith(15);
    const std::string before = Bar();
    tips->AddTipMaxIdx();
    EXPECT_EQ(world.data.gameData.m_iTipMaxIdx, 18);
    EXPECT_EQ(tips->m_iTipIdxMax, 18);
    EXPECT_EQ(Bar(), before);

    world.data.gameData.m_iTipMaxIdx = 99;
    tips->AddTipMaxIdx();
    EXPECT_EQ(world.data.gameData.m_iTipMaxIdx, 100);
    EXPECT_EQ(tips->m_iTipIdxMax, 100);
}

TEST_F(TipManagerTest, ANewerEventTipReplacesTheOlderAndOnlyItsOwnTurnOffClearsIt) {
    StartWith(15);
    world.Step(FRAMES_PER_TIP * 2 + 5);
    ASSERT_EQ(tips->m_iTipIdx, 2);

    tips->SetEventTip(71);
    tips->SetEventTip(74);
    EXPECT_EQ(Bar(), world.Text(74));
    EXPECT_EQ(tips->textTip->GetColor(), TipManager::YELLOW);
    // The rotation stands still under an event tip.
    world.Step(FRAMES_PER_TIP * 3);
    tips->SetEventTipOFF(71);
    EXPECT_EQ(Bar(), world.Text(74));

    tips->SetEventTipOFF(74);
    EXPECT_EQ(Bar(), world.Text(TipManager::FIRST_TIP_TEXT + 2));
    EXPECT_EQ(tips->textTip->GetColor(), TipManager::WHITE);
    // The same tip returns with the 17 seconds it had left.
    world.Step(33);
    EXPECT_EQ(tips->m_iTipIdx, 2);
    world.Step();
    EXPECT_EQ(tips->m_iTipIdx, 3);
}

TEST_F(TipManagerTest, TheQuestSoundPlaysOnlyWhenTheQuestTipFollowsAnotherOrNone) {
    StartWith(15);
    world.TakeSounds();
    const std::string questSound = "effect/21";

    tips->ShowQuestCompleteTip();
    EXPECT_EQ(world.TakeSounds(), std::vector<std::string>{questSound});
    tips->ShowQuestTipOFF();
    EXPECT_FALSE(tips->isEventTip);
    tips->SetEventTip(78);
    EXPECT_TRUE(world.TakeSounds().empty());

    tips->SetEventTip(73);
    tips->SetEventTip(78);
    EXPECT_EQ(world.TakeSounds(), std::vector<std::string>{questSound});
}

TEST_F(TipManagerTest, DismissalAndTheGeneralTurnOff) {
    StartWith(15);
    // A tap dismisses event tips that have a turn-off of their own, not the others.
    for (int id : {70, 75, 78, 80, 142, 144}) {
        tips->SetEventTip(id);
        tips->ChangTip();
        EXPECT_FALSE(tips->isEventTip) << id;
        EXPECT_EQ(tips->m_iTipIdx, 0) << id;
    }
    for (int id : {76, 77, 79, 150}) {
        tips->SetEventTip(id);
        tips->ChangTip();
        EXPECT_TRUE(tips->isEventTip) << id;
        EXPECT_EQ(Bar(), world.Text(id)) << id;
    }
    // A planet change clears whatever is shown, even the gold-save tip.
    tips->SetEventTip(80);
    tips->SetEventTipOFF();
    EXPECT_FALSE(tips->isEventTip);
    EXPECT_EQ(Bar(), world.Text(TipManager::FIRST_TIP_TEXT));
}

} // namespace
