/*
 * Reads the world values that trading needs; without a world controller they fall back to planet
 * 0, a multiplier of 1 and state 0, which earns no bonus.
 */
#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"

int GameDataManager::NowPlanet() {
    return GameManager::instance ? GameManager::instance->m_iNowPlanet : 0;
}

int GameDataManager::Lab10Val() {
    return GameManager::instance ? GameManager::instance->m_iLab10_Val : 1;
}

int GameDataManager::SellingState() {
    const GameManager* game = GameManager::instance;
    return game && game->animSelling ? game->animSelling->GetInteger("state") : 0;
}
