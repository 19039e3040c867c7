#include <algorithm>
#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr int RAIN_TIP = 71;
constexpr float RAIN_SECONDS = 20.0f;
constexpr float RAIN_DELAY = 120.0f;
constexpr double RAIN_MIN_GOLD = 1000000.0;
} // namespace

void GameManager::CheckRain() {
    if (m_fRainDelayTime != 0 || std::fmod(m_fKMeter, 5.0f) != 0 || Data().m_dUserGold < RAIN_MIN_GOLD ||
        GetServices().random->RangeInt(0, 100) >= 60) {
        return;
    }
    m_fWorkerSpeed = 0.5f;
    m_fRainTime[m_iNowPlanet] = RAIN_SECONDS;
    m_fRainDelayTime = RAIN_DELAY;
    animRain->Owner().SetActive(true);
    animRain->SetInteger("state", 0);
    ApplyWorkerSpeed();
    EventTip(RAIN_TIP);
    Effect(10);
    EventAlert();
}

void GameManager::CheckRainTime() {
    const float dt = DeltaTime();
    for (int i = 0; i < PLANET_CNT; ++i) {
        if (m_fRainTime[i] > 0) {
            m_fRainTime[i] -= dt;
            continue;
        }
        m_fRainTime[i] = 0;
        const bool isShown = animRain->Owner().ActiveSelf();
        if (isShown && animRain->GetInteger("state") == 0 && i == m_iNowPlanet) {
            animRain->SetInteger("state", 1);
            EventTipOFF(RAIN_TIP);
        }
        if (!isShown && isTouchRain) {
            // Reported only once the ending clip has taken the rain away.
            isTouchRain = false;
            ShowAlarm(3);
            CheckQuestType11();
            EventTipOFF(RAIN_TIP);
        }
    }
    m_fRainDelayTime = std::max(0.0f, m_fRainDelayTime - dt);
}

void GameManager::CheckQuestType11() {
    AddQuestProgress(11);
}
