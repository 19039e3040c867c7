/*
 * Forwards the animation events straight to GameManager::instance, which must be set by then; the
 * two drill events differ only in the flag for ShowDrill.
 */
#include "game/world/ChagePlanet.h"

#include "game/world/GameManager.h"

void ChagePlanet::ShowOnDrill() {
    GameManager::instance->ShowDrill(true);
}

void ChagePlanet::ShowOffDrill() {
    GameManager::instance->ShowDrill(false);
}

void ChagePlanet::ChangePlanetSetp1() {
    GameManager::instance->ChangePlanetSetp1();
}

void ChagePlanet::ChangePlanetSetp2() {
    GameManager::instance->ChangePlanetSetp2();
}

void ChagePlanet::ChangePlanetSetp3() {
    GameManager::instance->ChangePlanetSetp3();
}
