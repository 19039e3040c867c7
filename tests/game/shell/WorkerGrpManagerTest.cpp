/*
 * Checks how many workers walk at a factory level, which look each one wears, and how a worker
 * goes from waiting to walking out and back. The fixture steps its ShellWorld once and takes the
 * group from it. Tests then write levels and lab states straight into the game's data and show the
 * group again, or call its methods, to have them applied. Frames of fixed length make the timing
 * checks exact.
 */
#include <gtest/gtest.h>

#include "ShellWorld.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/shell/WorkerManager.h"
#include "platform/scene/SceneObject.h"

namespace {

// Sixteenth-second frames: a half-second wait is exactly eight of them.
constexpr float DT = 1.0f / 16.0f;

class WorkerTest : public ::testing::Test {
protected:
    WorkerTest() : world(DT) {
        world.Step();
        group = world.shell.workerGrpManager;
    }
    // Shows the group again, as a planet change does.
    void Reshow() {
        // Hiding first makes the second call a real change from hidden to shown.
        group->Owner().SetActive(false);
        group->Owner().SetActive(true);
    }
    // Counts the objects that are switched on, so a test can tell the computed number from what
    // was really applied.
    int ActiveWorkers() const {
        int count = 0;
        for (const WorkerManager* worker : group->workerManger) {
            count += worker->Owner().ActiveSelf() ? 1 : 0;
        }
        return count;
    }

    ShellWorld world;
    WorkerGrpManager* group = nullptr;
};

TEST_F(WorkerTest, TheFactoryLevelSetsHowManyWorkersWalk) {
    ASSERT_EQ(group->workerManger.size(), 6u);
    // The levels sit on both sides of each step. The count is 1 + level / 7 in whole numbers: 13
    // gives 2, 14 gives 3 and 35 gives all 6.
    const struct {
        int level;
        int workers;
    } cases[] = {{0, 1},  {6, 1},  {7, 2},  {13, 2}, {14, 3}, {20, 3},
                 {21, 4}, {27, 4}, {28, 5}, {34, 5}, {35, 6}, {40, 6}};
    for (const auto& c : cases) {
        world.game.m_iFactoryLv = c.level;
        Reshow();
        EXPECT_EQ(group->m_iCnt, c.workers) << "level " << c.level;
        EXPECT_EQ(ActiveWorkers(), c.workers) << "level " << c.level;
    }
    // An upgrade applied while shown counts again at once.
    world.game.m_iFactoryLv = 14;
    // The loop ended with six workers shown, so reaching 3 proves that this call also hides
    // workers.
    group->SetWorker();
    EXPECT_EQ(ActiveWorkers(), 3);
}

TEST_F(WorkerTest, LabLooksComeWithShowingOrALabPurchaseAndAFactoryUpgradeUndressesThem) {
    // Level 35 shows all six workers, so each index used below belongs to a visible one.
    world.game.m_iFactoryLv = 35;
    world.data.gameData.arLabState[0].state[16] = 1;
    Reshow();
    const auto lookOf = [this](int worker) { return group->workerManger[worker]->anim->GetController(); };
    EXPECT_EQ(lookOf(2), group->anim[2]);
    EXPECT_EQ(lookOf(1), group->anim[0]);
    EXPECT_EQ(lookOf(3), group->anim[0]);

    // What the player sees: the lab's picture on worker 2, the basic one on the others.
    const auto wears = [this](int worker, int look) {
        const platform::SceneObject& body = group->workerManger[worker]->Owner();
        return body.FindChild("look[" + std::to_string(look) + "]")->ActiveSelf();
    };
    // The controller changes at once, but the visible look is checked only after frames have run.
    world.Step(2);
    EXPECT_TRUE(wears(2, 2));
    EXPECT_FALSE(wears(2, 0));
    EXPECT_TRUE(wears(3, 0));
    EXPECT_FALSE(wears(3, 2));

    // Lab 16 is still bought, yet this call puts the basic look back. CheckWorkerOpen below reads
    // the labs again and dresses worker 2 for lab 16 and worker 5 for lab 19.
    group->SetWorker();
    EXPECT_EQ(lookOf(2), group->anim[0]);
    world.Step(2);
    EXPECT_TRUE(wears(2, 0));
    EXPECT_FALSE(wears(2, 2));
    world.data.gameData.arLabState[0].state[19] = 1;
    group->CheckWorkerOpen();
    EXPECT_EQ(lookOf(2), group->anim[2]);
    EXPECT_EQ(lookOf(5), group->anim[5]);
}

TEST_F(WorkerTest, WorkersWaitThenWalkOutAndBackAtTheGameSpeedFactor) {
    world.game.m_iFactoryLv = 7;
    WorkerManager* worker = group->workerManger[1];
    // Set before Reshow, which starts the wait.
    worker->delayTime = 0.5f;
    Reshow();
    platform::SceneObject& body = worker->Owner();
    const float start = worker->pos[0]->localPosition.x;
    // Seven frames are 0.4375 seconds, still short of 0.5; the eighth reaches it exactly.
    world.Step(7);
    EXPECT_EQ(worker->m_iState, WorkerManager::WAITING);
    EXPECT_EQ(body.localPosition.x, start);
    world.Step();
    ASSERT_EQ(worker->m_iState, WorkerManager::SETTING_OUT);
    world.Step();
    ASSERT_EQ(worker->m_iState, WorkerManager::WALKING_OUT);

    const float stepAtOne = worker->speed * DT;
    group->SetDelaySpeed(2.0f);
    float before = body.localPosition.x;
    world.Step();
    // Walking out lowers x, so the old position minus the new one is the positive distance
    // covered.
    EXPECT_NEAR(before - body.localPosition.x, 2.0f * stepAtOne, 1e-5f);
    group->SetDelaySpeed(0.0f);
    before = body.localPosition.x;
    world.Step(10);
    EXPECT_EQ(body.localPosition.x, before);

    // The factor must be above zero again, or the loop below would never see the state change.
    group->SetDelaySpeed(1.0f);
    while (worker->m_iState == WorkerManager::WALKING_OUT) {
        world.Step();
    }
    EXPECT_EQ(worker->m_iState, WorkerManager::WALKING_BACK);
    // Exact equality holds because the worker is placed on the end point, not merely near it.
    EXPECT_EQ(body.localPosition, worker->pos[1]->localPosition);
    EXPECT_EQ(worker->anim->GetInteger("state"), 1);
    EXPECT_EQ(worker->sr.front()->sortingLayerName, worker->soringLayerName2);
    while (worker->m_iState == WorkerManager::WALKING_BACK) {
        world.Step();
    }
    // From the end point it jumps back to the start and sets out again without waiting.
    EXPECT_EQ(worker->m_iState, WorkerManager::SETTING_OUT);
    EXPECT_EQ(body.localPosition, worker->pos[0]->localPosition);
    world.Step();
    EXPECT_EQ(worker->m_iState, WorkerManager::WALKING_OUT);
    EXPECT_EQ(worker->anim->GetInteger("state"), 0);
    EXPECT_EQ(worker->sr.front()->sortingLayerName, worker->soringLayerName1);
}

} // namespace
