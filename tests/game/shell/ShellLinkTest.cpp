#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellWorld.h"
#include "game/shell/OpManager.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace {

// The game controller's calls reach the shell, and the shell's questions reach the game
// controller, once the main scene has linked them.
TEST(ShellLinkTest, TheGameControllersCallsReachTheShellAndItsAnswersComeBack) {
    GameManager game;
    GameManager::instance = &game;
    {
        ShellWorld world(1.0f / 60.0f, &game);
        world.Step();
        EXPECT_EQ(game.Panel_Op, world.shell.Panel_Op);
        EXPECT_EQ(game.Panel_upgradeEff, world.shell.Panel_upgradeEff);
        EXPECT_NE(ShellGameLink::instance, &world.game);
        world.TakeSounds();

        game.links.PlayEffect(4);
        game.links.SetBGM(1);
        EXPECT_EQ(world.TakeSounds(), (std::vector<std::string>{"effect/4", "bgm/1"}));

        TipManager* tips = world.shell.tipManager;
        game.links.SetEventTip(71);
        EXPECT_EQ(tips->textTip->GetText(), world.Text(71));
        game.links.SetEventTipOFF(71);
        EXPECT_FALSE(tips->isEventTip);
        game.links.SetEventTip(80);
        game.links.SetEventTipOFFAll();
        EXPECT_FALSE(tips->isEventTip);
        game.links.AddTipMaxIdx();
        EXPECT_EQ(world.data.gameData.m_iTipMaxIdx, 18);

        // The planet set-up shows the workers, counted from the game controller's factory level.
        WorkerGrpManager* workers = world.shell.workerGrpManager;
        EXPECT_FALSE(workers->Owner().ActiveSelf());
        game.m_iFactoryLv = 21;
        game.links.ShowWorkers(true);
        EXPECT_EQ(workers->m_iCnt, 4);
        game.m_iFactoryLv = 28;
        game.links.SetWorker();
        EXPECT_EQ(workers->m_iCnt, 5);
        game.links.SetDelaySpeed(2.0f);
        EXPECT_EQ(workers->workerManger[5]->m_fDelaySpeed, 2.0f);
        game.links.ShowWorkers(false);
        EXPECT_FALSE(workers->Owner().ActiveSelf());

        // The opening's end asks the game controller for the planet.
        game.m_iNowPlanet = 2;
        world.data.gameData.m_iOpState = 1;
        world.shell.Panel_Op->SetActive(true);
        world.TakeSounds();
        world.shell.opManager->OpEnd();
        EXPECT_EQ(world.shell.soundManager->m_iCurBgm, 2);
    }
    EXPECT_EQ(ShellGameLink::instance, nullptr);
    GameManager::instance = nullptr;
}

} // namespace
