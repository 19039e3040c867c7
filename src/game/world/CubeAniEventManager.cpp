/*
 * Turns clip events into GameManager calls, passing the owning object where the controller must
 * know which cube moved or faded.
 */
#include "game/world/CubeAniEventManager.h"

#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

void CubeAniEventManager::CubeMoveEnd() {
    GameManager::instance->OnClickCube(&Owner());
}

void CubeAniEventManager::CubeFadeEnd() {
    GameManager::instance->OnCubeFadeEnd(&Owner());
}

void CubeAniEventManager::CubeGetEvent() {
    Owner().SetActive(false);
    GameManager::instance->SetCubeGetEvent();
}
