#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/data/NumberManager.h"
#include "game/shell/TutorialManager.h"
#include "game/shell/WorkerGrpManager.h"
#include "game/skills/SkillManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int CARGO_FULL_TIP = 72;
constexpr int MINERAL_LAB_FIRST = 15;
constexpr int MINERAL_LAB_LAST = 19;

} // namespace

void GameManager::CheckMinerals() {
    GameDataManager& owner = *GameDataManager::instance;
    const NumberManager& numbers = *NumberManager::instance;
    const int a = m_iNowPlanet * 100;

    m_fCargoSize = owner.GetCargoValue(m_iCargoLv + a, "value").ToFloat();
    m_fMineralTotalCount = owner.GetMineralTotalCnt1(m_iNowPlanet);
    sellGoldLabel.Show(*text_sellGold, owner.GetMineralTotalCost1(m_iNowPlanet) * m_iLab10_Val);
    m_fCargoSize *= (SkillManager::instance ? SkillManager::instance->m_fCargoSize : 1.0f);

    const bool hasRoom = m_fMineralTotalCount < m_fCargoSize;
    sb.clear();
    sb += TextValue(109);
    sb += "\n<size=15>";
    if (hasRoom) {
        sb += numbers.GetNumber(m_fMineralTotalCount, true);
        sb += "/";
        sb += numbers.GetNumber(m_fCargoSize, true);
    } else {
        sb += TextValue(110);
    }
    sb += "</size>";
    text_sellCount->SetText(sb);

    GameData& data = Data();
    std::vector<int>& stock = data.arMineralState[m_iNowPlanet].state;
    if (hasRoom) {
        if (animSelling->GetInteger("state") == 1) {
            animSelling->SetInteger("state", 0);
            EventTipOFF(CARGO_FULL_TIP);
        }
        m_fMineralSpeedMin = owner.GetFactoryValue(m_iFactoryLv + a, "value").ToFloat();
        const float autoSpeed = SkillManager::instance ? SkillManager::instance->m_fAutoSpeed : 1.0f;
        m_fMineralSpeedCur += DeltaTime() * autoSpeed;
        if (m_fRainTime[m_iNowPlanet] > 0) {
            m_fMineralSpeedCur += DeltaTime() * autoSpeed * -0.5f;
        }
        if (m_fMineralSpeedCur >= m_fMineralSpeedMin) {
            m_fMineralSpeedCur = 0;
            m_iMineralRnd = GetServices().random->RangeInt(0, 100);
            const std::vector<float>& per = m_fMineralPer[m_iMineralPerIdx];
            float sum = 0;
            for (int k = 0; k < static_cast<int>(per.size()); ++k) {
                sum += per[k];
                if (sum > static_cast<float>(m_iMineralRnd)) {
                    int units = 1;
                    for (int lab = MINERAL_LAB_FIRST; lab <= MINERAL_LAB_LAST; ++lab) {
                        units += owner.GetLabState(lab) > 0 ? 1 : 0;
                    }
                    stock[k] += units;
                    mineralsGetBox[k]->SetActive(true);
                    break;
                }
            }
        }
    } else if (animSelling->GetInteger("state") == 0) {
        animSelling->SetInteger("state", 1);
        // "Sell now" only where a sale would pay: a cargo of locked kinds sells nothing.
        const std::vector<int>& locks = data.arMineralRock[m_iNowPlanet].state;
        bool isSellable = false;
        for (int m = 0; m < MINERAL_CNT && !isSellable; ++m) {
            isSellable = stock[m] > 0 && locks[m] == 0;
        }
        if (isSellable) {
            EventTip(CARGO_FULL_TIP);
        }
        Effect(19);
        if (owner.GetLabState(12) > 0) {
            Effect(22);
        }
        SetVib();
    }

    arMineralLabels.resize(textMinerals.size());
    for (int i = 0; i < static_cast<int>(textMinerals.size()); ++i) {
        arMineralLabels[i].Show(*textMinerals[i], stock[i]);
    }
}

void GameManager::CheckUserMoney() {
    userGoldLabel.Show(*text_userGold, Data().m_dUserGold);
    userStarLabel.Show(*text_userStar, Data().m_dUserStar);
}

void GameManager::TouchScreenGetMinerals() {
    GameDataManager& owner = *GameDataManager::instance;
    GameData& data = Data();
    m_fMineralSpeedCur = m_fMineralSpeedMin;
    if (m_fRainTime[m_iNowPlanet] > 0) {
        m_fMineralSpeedCur = 2 * m_fMineralSpeedMin;
        if (owner.GetLabState(2) > 0 && animRain->GetInteger("state") == 0) {
            m_fRainTime[m_iNowPlanet] = 0;
            isTouchRain = true;
            History(4, -1, -1);
            CheckUnlockAchievement(29, 100);
        }
    }
    SetWorkerSpeedFast();
    data.m_dTouchCount += 1;
    // Touch quests count every touch towards their progress.
    AddQuestProgress(12);
    if (std::fmod(data.m_dTouchCount, 5000.0) == 0.0) {
        History(20, -1, data.m_dTouchCount);
    }
    if (data.m_iAchievement[36] == 0 && data.m_dTouchCount >= 50000) {
        Unlock(36);
    }
}

void GameManager::SellingMineral() {
    GameDataManager::instance->SellingMineral_Rock(m_iNowPlanet);
    if (TutorialManager::instance && TutorialManager::instance->m_iStep == 9) {
        TutorialManager::instance->SetStep(10);
    }
}

void GameManager::SetLock(int idx) {
    if (idx < 0 || idx >= static_cast<int>(mineralsRock.size())) {
        return;
    }
    const bool isLocked = !mineralsRock[idx]->ActiveSelf();
    mineralsRock[idx]->SetActive(isLocked);
    Data().arMineralRock[m_iNowPlanet].state[idx] = isLocked ? 1 : 0;
    Effect(18);
    if (TutorialManager::instance && TutorialManager::instance->m_iStep == 10) {
        TutorialManager::instance->SetStep(11);
    }
}

void GameManager::SetLab10Icon() {
    GameDataManager& owner = *GameDataManager::instance;
    const int state = owner.GetLabState(10);
    if (state > 0) {
        labIcon_10->SetActive(true);
        m_iLab10_Val = state * owner.GetResarchValue(10, "value2").ToInt();
        sb.clear();
        sb += "X ";
        sb += std::to_string(m_iLab10_Val);
        textLab10->SetText(sb);
    } else {
        labIcon_10->SetActive(false);
        m_iLab10_Val = 1;
    }
}

void GameManager::ApplyWorkerSpeed() {
    if (workerGrpManager) {
        workerGrpManager->SetDelaySpeed(m_fWorkerSpeedPlus2 * m_fWorkerSpeedPlus * m_fWorkerSpeed);
    }
}

void GameManager::SetWorkerSpeedFast() {
    m_fWorkerTime = 2.0f;
    m_fWorkerSpeedPlus = 1.5f;
    ApplyWorkerSpeed();
}

void GameManager::CheckWorkerSpeedTime() {
    if (m_fWorkerTime > 0) {
        m_fWorkerTime -= DeltaTime();
        if (m_fWorkerTime <= 0) {
            m_fWorkerTime = 0;
            m_fWorkerSpeedPlus = 1.0f;
            ApplyWorkerSpeed();
        }
    }
}

void GameManager::SetWorkerSpeedFast2() {
    if (m_fWorkerSpeedPlus2 < 1.5f) {
        m_fWorkerSpeedPlus2 = 1.5f;
        ApplyWorkerSpeed();
    }
}

void GameManager::SetWorkerSpeedFastEnd() {
    m_fWorkerSpeedPlus2 = 1.0f;
    ApplyWorkerSpeed();
}
