#include "game/world/HeroManagerUI.h"

#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"

void HeroManagerUI::HeroUITouch() {
    animHeroUI->SetTrigger("touch");
    WorldLinks::Call(GameManager::instance->links.PlayEffect, 24);
}

void HeroManagerUI::HeroUIEnd() {
    GameManager::instance->HeroEndUI();
    Owner().SetActive(false);
}
