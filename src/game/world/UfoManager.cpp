/*
 * Passes each call to the GameManager method of the same name, so GameManager::instance must be
 * set.
 */
#include "game/world/UfoManager.h"

#include "game/world/GameManager.h"

void UfoManager::SetActionUFO() {
    GameManager::instance->SetActionUFO();
}

void UfoManager::SetActionUFODie() {
    GameManager::instance->SetActionUFODie();
}

void UfoManager::SetActionUFOMoveoutEnd() {
    GameManager::instance->SetActionUFOMoveoutEnd();
}
