/*
 * Adds up frame time and hides the object on the frame after fTimeMax is reached.
 */
#include "game/world/ActviteManager.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

void ActviteManager::OnFrame() {
    if (fTime >= fTimeMax) {
        Owner().SetActive(false);
    } else {
        fTime += GetServices().time->DeltaTime();
    }
}
