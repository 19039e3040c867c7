#pragma once

#include <memory>
#include <vector>

#include "game/shell/WorkerManager.h"
#include "platform/scene/AnimatorController.h"
#include "platform/scene/Behaviour.h"

// The workers in front of the current planet's factory: more of them as the factory level
// grows, the later ones dressed by labs 15 to 19, all walking at the game's worker speed.
class WorkerGrpManager : public platform::Behaviour {
public:
    // The first lab whose purchase gives worker 1 its look.
    static constexpr int FIRST_LOOK_LAB = 15;
    static constexpr int LAB_LOOKS = 5;

    std::vector<WorkerManager*> workerManger;
    // Entry 0 the basic look, entries 1 to 5 the looks of labs 15 to 19.
    std::vector<std::shared_ptr<const platform::AnimatorController>> anim;
    int m_iCnt = 0;

    // Active workers from the factory level; every active worker in the basic look.
    void SetWorker();
    void CheckWorkerOpen();
    void SetDelaySpeed(float spd);

    // Workers at factory level `factoryLv`: one, then one more every seven levels from 7, up to six.
    static int WorkerCount(int factoryLv);

protected:
    void OnEnable() override;
};
