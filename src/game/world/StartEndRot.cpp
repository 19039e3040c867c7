#include "game/world/StartEndRot.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

void StartEndRot::ResetRotation() {
    Owner().localRotation = 0.0f;
}

void StartEndRot::OnFrame() {
    if (enabled) {
        // Rotation is counter-clockwise positive, so turning clockwise subtracts.
        Owner().localRotation -= rotSpeed * GetServices().time->DeltaTime();
    }
}
