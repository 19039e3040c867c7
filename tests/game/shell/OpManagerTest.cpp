/*
 * Drives the opening story through its pages, texts 180 to 184, then through the closing state
 * until the panel hides. Activating the panel starts the story, and either its timer, a tap or
 * NextEvent turns the page. A new game's story runs with the time scale at 0 and ends by saving
 * and setting the scale to 1. A replay, marked by m_iOpState being 1, leaves both the save and the
 * time alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellWorld.h"
#include "game/shell/OpManager.h"
#include "game/shell/SoundManager.h"
#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"

namespace {

class OpManagerTest : public ::testing::Test {
protected:
    OpManagerTest() : world(0.05f) {
        // Decides the music expected after the story, bgm/3.
        world.game.m_iNowPlanet = 3;
        world.Step();
        op = world.shell.opManager;
    }
    // What the game controller does on a new game's first frame.
    void ShowAsNewGame() {
        world.services.time.SetTimeScale(0.0f);
        world.shell.Panel_Op->SetActive(true);
    }
    // Steps until the story text changes or the panel hides; the seconds it took.
    float RunUntilChange(float limitSeconds = 30.0f) {
        // Has to be a copy: a reference would follow the label and always equal the new text.
        const std::string before = op->textInfo->GetText();
        const bool wasActive = op->textInfo->Owner().ActiveSelf();
        float seconds = 0.0f;
        // Ends on a new text, on the text object being switched on or off, or on the panel hiding.
        // The limit of 30 seconds is about 600 frames of 0.05, so a story that stands still cannot
        // hang the test.
        while (seconds < limitSeconds && world.shell.Panel_Op->ActiveSelf() &&
               op->textInfo->GetText() == before && op->textInfo->Owner().ActiveSelf() == wasActive) {
            world.Step();
            seconds += 0.05f;
        }
        return seconds;
    }
    const std::string& StoryText() const { return op->textInfo->GetText(); }

    ShellWorld world;
    OpManager* op = nullptr;
};

TEST_F(OpManagerTest, NewGameStoryRunsItsPagesOnUnscaledTimeAndEndsBySavingAndLettingTimeRun) {
    // Drops the start-up sounds, so the opening music is the only one found below.
    world.TakeSounds();
    ShowAsNewGame();
    EXPECT_EQ(StoryText(), world.Text(180));
    // The text is fully transparent before any frame has run, ready to fade in.
    EXPECT_EQ(op->textInfo->GetColor().a, 0.0f);
    EXPECT_EQ(world.TakeSounds(), std::vector<std::string>{"bgm/op"});

    for (int page = 181; page <= 184; ++page) {
        const float seconds = RunUntilChange();
        EXPECT_GT(seconds, 3.0f) << page;
        EXPECT_EQ(StoryText(), world.Text(page));
        // Pages turn although scaled time stands still, so the story has to count unscaled time.
        EXPECT_EQ(world.services.time.GetTimeScale(), 0.0f);
        EXPECT_FALSE(world.IsSaved());
    }
    RunUntilChange();
    // After page 184 the text goes first while the panel stays up for the closing; saving and
    // restarting time wait until the panel hides.
    EXPECT_EQ(op->m_iState, OpManager::CLOSING);
    EXPECT_FALSE(op->textInfo->Owner().ActiveSelf());
    EXPECT_TRUE(world.shell.Panel_Op->ActiveSelf());

    RunUntilChange();
    EXPECT_FALSE(world.shell.Panel_Op->ActiveSelf());
    EXPECT_EQ(world.data.gameData.m_iOpState, 1);
    EXPECT_TRUE(world.IsSaved());
    EXPECT_EQ(world.services.time.GetTimeScale(), 1.0f);
    EXPECT_EQ(world.TakeSounds(), (std::vector<std::string>{"bgm/3", "effect/1"}));
}

TEST_F(OpManagerTest, AReplayFromTheSettingsStartsOverAndNeitherSavesNorTouchesTime) {
    world.data.gameData.m_iOpState = 1;
    // The second viewing shows that the first leaves nothing behind, neither its last page nor the
    // hidden text.
    for (int viewing = 0; viewing < 2; ++viewing) {
        world.shell.Panel_Op->SetActive(true);
        EXPECT_EQ(StoryText(), world.Text(180)) << viewing;
        EXPECT_TRUE(op->textInfo->Owner().ActiveSelf()) << viewing;
        world.Step();
        // The closing of the first viewing faded the backdrop; it is whole again.
        EXPECT_EQ(world.shell.Panel_Op->FindChild("sky")->GetComponent<platform::Image>()->color.a, 1.0f)
            << viewing;
        // One viewing takes six changes: four page turns, the text going off and the panel hiding.
        for (int step = 0; step < 6 && world.shell.Panel_Op->ActiveSelf(); ++step) {
            RunUntilChange();
        }
        EXPECT_FALSE(world.shell.Panel_Op->ActiveSelf()) << viewing;
    }
    EXPECT_FALSE(world.IsSaved());
    EXPECT_EQ(world.services.time.GetTimeScale(), 1.0f);
    EXPECT_EQ(world.shell.soundManager->m_iCurBgm, 3);
}

TEST_F(OpManagerTest, NextEventTurnsFourPagesThenClosesAndIgnoresMore) {
    ShowAsNewGame();
    const int expected[] = {181, 182, 183, 184};
    for (int page : expected) {
        // No frames are stepped here, so the page turns come from the calls alone and not from the
        // timer.
        op->NextEvent();
        EXPECT_EQ(StoryText(), world.Text(page));
    }
    op->NextEvent();
    EXPECT_EQ(op->m_iState, OpManager::CLOSING);
    EXPECT_EQ(op->anim->GetInteger("state"), 1);
    EXPECT_FALSE(op->textInfo->Owner().ActiveSelf());
    // A further call while closing must change nothing; the hidden label still holds text 184.
    op->NextEvent();
    EXPECT_EQ(op->m_iState, OpManager::CLOSING);
    EXPECT_EQ(StoryText(), world.Text(184));
}

TEST_F(OpManagerTest, ATapTurnsThePageAndGivesTheNewPageItsFullTime) {
    ShowAsNewGame();
    // 60 frames of 0.05 put the story 3 seconds into its first page. If the tap did not restart
    // the timer, the next page would lose those seconds and not last beyond 5.
    world.Step(60);
    auto* tap = world.shell.Panel_Op->GetComponent<platform::Button>();
    ASSERT_NE(tap, nullptr);
    tap->onClick();
    EXPECT_EQ(StoryText(), world.Text(181));
    EXPECT_GT(RunUntilChange(), 5.0f);
    EXPECT_EQ(StoryText(), world.Text(182));
}

} // namespace
