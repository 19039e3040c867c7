/*
 * Passes the clip's hit to GameManager::instance, which must be set.
 */
#include "game/world/CannonManager.h"

#include "game/world/GameManager.h"

void CannonManager::SetCannonAkt() {
    GameManager::instance->SetCannonAkt();
}
