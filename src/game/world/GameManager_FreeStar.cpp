#include "game/skills/ADMananger.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr float FREE_STAR_SECONDS = 60.0f;

// Counts a hidden button's time down and shows it again when the time is up.
void CountDown(platform::SceneObject* button, float& time, float dt) {
    if (button->ActiveSelf() || !(time > 0)) {
        return;
    }
    time -= dt;
    if (time <= 0) {
        time = 0;
        button->SetActive(true);
    }
}
} // namespace

void GameManager::CheckFreeStarTime() {
    const float dt = DeltaTime();
    CountDown(freeStar1, m_fFreeStarTime1, dt);
    CountDown(freeStar2, m_fFreeStarTime2, dt);
}

void GameManager::OnClickFreeStar1() {
    Effect(0);
    if (ADMananger::instance) {
        ADMananger::instance->ShowAd(0);
    }
}

void GameManager::OnClickFreeStar2() {
    Effect(0);
    if (ADMananger::instance) {
        ADMananger::instance->ShowAd(1);
    }
}

void GameManager::SetFreeStarOFF1() {
    freeStar1->SetActive(false);
    m_fFreeStarTime1 = FREE_STAR_SECONDS;
}

void GameManager::SetFreeStarOFF2() {
    freeStar2->SetActive(false);
    m_fFreeStarTime2 = FREE_STAR_SECONDS;
}
