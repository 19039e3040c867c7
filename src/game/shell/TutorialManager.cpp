/*
 * Shows one guidance panel at a time and records the end of the tutorial in the save data. Other
 * code moves it along through SetStep, except for step 8, which OnFrame ends by itself once the
 * current planet's cargo reaches 50. The saved m_iTutorial flag, not m_iStep, decides whether the
 * tutorial is over.
 */
#include "game/shell/TutorialManager.h"

#include "game/data/GameDataManager.h"
#include "game/quests/SocialManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

TutorialManager* TutorialManager::instance = nullptr;

void TutorialManager::OnCreate() {
    RegisterInstance(instance);
    HidePanels();
}

bool TutorialManager::IsFinished() {
    return GameDataManager::instance->gameData.m_iTutorial == 1;
}

void TutorialManager::HidePanels() {
    for (platform::SceneObject* panel : tutorialStep) {
        panel->SetActive(false);
    }
}

void TutorialManager::SetStep(int kind) {
    if (IsFinished()) {
        return;
    }
    m_iStep = kind;
    HidePanels();
    // STEP_END lies beyond panels 0 to 13, so finishing leaves every panel hidden.
    if (kind >= 0 && kind < static_cast<int>(tutorialStep.size())) {
        tutorialStep[kind]->SetActive(true);
    }
    if (kind == STEP_BLOCKED) {
        GameManager::instance->ClosePopupTutorail();
        notTouchStep8->SetActive(true);
    }
    if (kind == STEP_END) {
        GameDataManager& owner = *GameDataManager::instance;
        // Set before Save so that the flag reaches the file; from here on SetStep ignores all
        // calls.
        owner.gameData.m_iTutorial = 1;
        owner.Save();
        if (owner.gameData.m_iAchievement[0] == 0) {
            if (SocialManager::instance) {
                SocialManager::instance->UnlockAchievement(0);
            }
        }
    }
}

void TutorialManager::OnClickTutorial8() {
    // m_iStep stays 8, so OnFrame goes on watching the cargo after the panel is gone.
    tutorialStep[STEP_BLOCKED]->SetActive(false);
}

void TutorialManager::OnFrame() {
    const int planet = GameManager::instance->m_iNowPlanet;
    if (IsFinished() || m_iStep != STEP_BLOCKED || planet < 0) {
        return;
    }
    if (GameDataManager::instance->GetMineralTotalCnt1(planet) >= STEP8_CARGO) {
        SetStep(9);
        notTouchStep8->SetActive(false);
    }
}
