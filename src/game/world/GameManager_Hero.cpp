#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "game/world/HeroManager.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr int HERO_TIP = 75;
constexpr float HERO_SECONDS = 10.0f;
constexpr double HERO_TOUCHES = 1500.0;
constexpr int HERO_MINERAL = 17;
constexpr int HERO_TAP_CAP = 300;

int HeroMinerals(int taps) {
    if (taps <= 10) {
        return 1;
    }
    if (taps <= 30) {
        return 2;
    }
    if (taps <= 50) {
        return 3;
    }
    return taps <= 100 ? 5 : 6;
}

int HeroStars(int taps) {
    if (taps <= 20) {
        return 1;
    }
    return taps <= 50 ? 2 : 3;
}
} // namespace

void GameManager::CheckTimeHero() {
    CheckHero();
    if (m_fHeroTime > 0) {
        m_fHeroTime -= DeltaTime();
        if (m_fHeroTime <= 0) {
            m_fHeroTime = 0;
            heroManager->SetState(HeroManager::STATE_LEAVE);
            heroManager->animHero->SetTrigger("get");
            EventTipOFF(HERO_TIP);
        }
    }
}

void GameManager::CheckHero() {
    const double touches = Data().m_dTouchCount;
    if (heroManager->Owner().ActiveSelf() || !(touches > 0) || std::fmod(touches, HERO_TOUCHES) != 0 ||
        GetServices().random->RangeInt(0, 100) >= 80) {
        return;
    }
    heroManager->SetState(HeroManager::STATE_WALK);
    m_iHeroTouchCount = 0;
    m_fHeroTime = HERO_SECONDS;
    heroManager->Owner().SetActive(true);
    EventTip(HERO_TIP);
    if (SoundManager::instance) {
        SoundManager::instance->PlayHERO();
    }
    EventAlert();
}

void GameManager::SetHeroTouch() {
    if (heroManager->GetState() != HeroManager::STATE_WALK || !(m_fHeroTime > 0)) {
        return;
    }
    Effect(24);
    heroManager->animHero->SetTrigger("touch");
    m_iHeroTouchCount += 1;
    if (m_iHeroTouchCount % 50 == 0) {
        heroManager->ChangeDir();
    }
    if (GetServices().system->platform == platform::PlatformKind::Editor) {
        GetServices().log->Write("Touch Hero = " + std::to_string(m_iHeroTouchCount));
    }
}

void GameManager::HeroEnd() {
    const int t = m_iHeroTouchCount;
    platform::Random& random = *GetServices().random;
    const int roll = random.RangeInt(0, 100);
    if (t == 0) {
        ShowOffHero();
        return;
    }
    if (roll < 10) {
        const int count = HeroMinerals(t);
        ShowAlarm10(HERO_MINERAL, count);
        History(8, HERO_MINERAL, count);
    } else if (roll < 70) {
        const float gold = m_fKMeter / static_cast<float>(random.RangeInt(1, 6)) *
                           static_cast<float>(std::min(t, HERO_TAP_CAP) * 10);
        ShowAlarm11(gold);
        History(8, -1, gold);
    } else {
        const int stars = HeroStars(t);
        ShowAlarm9(stars);
        History(8, -2, stars);
    }
    CheckQuestHero();
    Effect(17);
    Save();
    CheckUnlockAchievement(27, 10);
    ShowOffHero();
}

void GameManager::ShowOffHero() {
    m_iHeroTouchCount = 0;
    m_fHeroTime = 0;
    heroManager->Owner().SetActive(false);
    EventTipOFF(HERO_TIP);
    if (SoundManager::instance) {
        SoundManager::instance->OffHERO();
    }
}

void GameManager::CheckQuestHero() {
    AddQuestProgress(10);
}

void GameManager::HeroEndUI() {
    const float km = m_fKMeter < 0 ? 1.0f : m_fKMeter;
    const float gold = km / static_cast<float>(GetServices().random->RangeInt(1, 6)) * 200.0f;
    ShowAlarm11(gold);
    History(8, -1, gold);
}
