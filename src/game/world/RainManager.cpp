/*
 * Deactivates its owner, which stays hidden until something activates it again.
 */
#include "game/world/RainManager.h"

#include "platform/scene/SceneObject.h"

void RainManager::Close() {
    Owner().SetActive(false);
}
