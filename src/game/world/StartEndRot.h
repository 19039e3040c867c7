#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// A picture that turns clockwise on screen while it is enabled.
class StartEndRot : public platform::Behaviour {
public:
    // Degrees per second.
    float rotSpeed = 100.0f;
    bool enabled = true;

    // Back to no rotation.
    void ResetRotation();

protected:
    void OnFrame() override;
};
