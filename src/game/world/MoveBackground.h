#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class SpriteRenderer;
}

// The ground behind the rig, scrolled vertically at the speed the drill sets each frame.
class MoveBackground : public platform::Behaviour {
public:
    platform::SpriteRenderer* currentMaterial = nullptr;
    float speed = 0;
    float offset = 0;

protected:
    void OnCreate() override;
    void OnFrame() override;
};
