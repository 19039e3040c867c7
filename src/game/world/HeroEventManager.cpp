/*
 * Hands the call to GameManager, whose instance must already be set.
 */
#include "game/world/HeroEventManager.h"

#include "game/world/GameManager.h"

void HeroEventManager::HeroEnd() {
    GameManager::instance->HeroEnd();
}
