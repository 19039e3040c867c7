/*
 * A tap triggers the clip and a sound; HeroUIEnd reports to GameManager before hiding its own
 * object, and OnEnable clears any trigger left set.
 */
#include "game/world/HeroManagerUI.h"

#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"

void HeroManagerUI::HeroUITouch() {
    animHeroUI->SetTrigger("touch");
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(24);
    }
}

void HeroManagerUI::HeroUIEnd() {
    GameManager::instance->HeroEndUI();
    Owner().SetActive(false);
}

void HeroManagerUI::OnEnable() {
    if (animHeroUI) {
        animHeroUI->ResetTrigger("touch");
    }
}
