/*
 * Stops the drill with random breakdowns, which end by a press, a kit or the time running out. A
 * kilometre roll-over in CheckMeter may start one through CheckRepair. While m_fRepairTime is
 * above zero CheckMeter holds the drill at zero speed, and CheckRepairTime counts it down.
 */
#include <algorithm>
#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr int BREAKDOWN_TIP = 70;
constexpr float REPAIR_SECONDS = 1800.0f;
constexpr float REPAIR_DELAY = 120.0f;
constexpr int REPAIR_KIT_LAB = 13;
} // namespace

void GameManager::CheckRepair() {
    // Passes only at whole multiples of 6 km with the minerals below half the cargo size, and then
    // on half the rolls: 0 to 49 out of 0 to 99.
    if (m_fRepairDelayTime != 0 || std::fmod(m_fKMeter, 6.0f) != 0 ||
        !(m_fMineralTotalCount < m_fCargoSize * 0.5f) || GetServices().random->RangeInt(0, 100) >= 50) {
        return;
    }
    m_fRepairTime = REPAIR_SECONDS;
    m_fRepairDelayTime = REPAIR_DELAY;
    labRepair->SetActive(true);
    EventTip(BREAKDOWN_TIP);
    EventAlert();
    History(2, -1, -1);
}

void GameManager::CheckRepairTime() {
    const float dt = DeltaTime();
    if (m_fRepairTime > 0) {
        m_fRepairTime = std::max(0.0f, m_fRepairTime - dt);
        if (IsLabOwned(REPAIR_KIT_LAB)) {
            // One kit is spent per breakdown and ends it at once.
            GameDataManager::instance->AddSetLabState(REPAIR_KIT_LAB, -1);
            ShowAlarm(149);
            m_fRepairTime = 0;
            CheckQuestDrillRepair();
        }
        labRepair->SetActive(digbox->ActiveSelf());
    } else if (labRepair->ActiveSelf()) {
        labRepair->SetActive(false);
    }
    m_fRepairDelayTime = std::max(0.0f, m_fRepairDelayTime - dt);
}

void GameManager::SetTouchRepair() {
    // The guard keeps a press after the repair from counting for the quest again.
    if (m_fRepairTime > 0) {
        m_fRepairTime = 0;
        ShowAlarm(149);
        CheckQuestDrillRepair();
    }
}

void GameManager::OnClickRepair(platform::SceneObject* go) {
    go->SetActive(false);
    SetTouchRepair();
}

void GameManager::CheckQuestDrillRepair() {
    AddQuestProgress(8);
    EventTipOFF(BREAKDOWN_TIP);
    Effect(3);
    History(3, -1, -1);
    Save();
    CheckUnlockAchievement(28, 50);
}
