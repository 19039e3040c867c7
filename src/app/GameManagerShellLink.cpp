/*
 * Passes the shell's calls straight on to the game controller and the data owner, which must both
 * exist before the first call.
 */
#include "app/GameManagerShellLink.h"

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"

int GameManagerShellLink::GetNowPlanet() const {
    return GameManager::instance->GetNowPlanet();
}

int GameManagerShellLink::GetFactoryLv() const {
    return GameManager::instance->GetFactoryLv();
}

void GameManagerShellLink::BuyUpgradeApply() {
    GameManager::instance->BuyUpgradeApply();
}

void GameManagerShellLink::Save() {
    GameDataManager::instance->Save();
}

void GameManagerShellLink::OnDestroy() {
    // Clears the shared pointer only if it is still this object, so that a link created later
    // isn't wiped by the end of an older one.
    if (ShellGameLink::instance == this) {
        ShellGameLink::instance = nullptr;
    }
}
