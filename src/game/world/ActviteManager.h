#pragma once

#include "platform/scene/Behaviour.h"

// Hides its own object fTimeMax seconds after it was shown.
class ActviteManager : public platform::Behaviour {
public:
    float fTime = 0.0f;
    float fTimeMax = 0.1f;

protected:
    void OnEnable() override { fTime = 0.0f; }
    void OnFrame() override;
};
