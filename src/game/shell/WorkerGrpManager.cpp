/*
 * Switches on as many workers as the factory level allows, gives them the basic look, then lays
 * the looks of bought labs over it.
 */
#include "game/shell/WorkerGrpManager.h"
#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

void WorkerGrpManager::OnEnable() {
    // SetWorker must run first: it puts entry 0 of anim on each active worker and would wipe the
    // lab looks.
    SetWorker();
    CheckWorkerOpen();
}

int WorkerGrpManager::WorkerCount(int factoryLv) {
    if (factoryLv <= 6) {
        return 1;
    }
    // Level 7 gives 0 / 7 + 2 = 2, level 14 gives 3, and from level 35 on the cap of 6 holds.
    return std::min((factoryLv - 7) / 7 + 2, 6);
}

void WorkerGrpManager::SetWorker() {
    const int factoryLv = GameManager::instance ? GameManager::instance->GetFactoryLv() : 0;
    m_iCnt = WorkerCount(factoryLv);
    for (int i = 0; i < static_cast<int>(workerManger.size()); ++i) {
        WorkerManager* worker = workerManger[i];
        platform::SceneObject& object = worker->Owner();
        if (i < m_iCnt) {
            // A worker that is already on restarts here; one being switched on gets the same Init
            // from its own OnEnable.
            if (object.ActiveSelf()) {
                worker->Init();
            }
            object.SetActive(true);
            worker->anim->SetController(anim[0]);
        } else {
            object.SetActive(false);
        }
    }
}

void WorkerGrpManager::CheckWorkerOpen() {
    if (!GameDataManager::instance) {
        return;
    }
    const int workers = static_cast<int>(workerManger.size());
    // Worker 0 has no lab look: i = 0 pairs lab 15 with worker 1 and entry 1, i = 4 pairs lab 19
    // with worker 5 and entry 5.
    for (int i = 0; i < LAB_LOOKS && i + 1 < workers && i + 1 < static_cast<int>(anim.size()); ++i) {
        platform::Animator* look = workerManger[i + 1]->anim;
        if (GameDataManager::instance->GetLabState(FIRST_LOOK_LAB + i) >= 1 &&
            look->GetController() != anim[i + 1]) {
            look->SetController(anim[i + 1]);
        }
    }
}

void WorkerGrpManager::SetDelaySpeed(float spd) {
    for (WorkerManager* worker : workerManger) {
        worker->SetDelaySpeed(spd);
    }
}
