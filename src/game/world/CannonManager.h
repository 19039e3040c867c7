#pragma once

#include "platform/scene/Behaviour.h"

// Sits on the cannon; its attack clip raises SetCannonAkt when the shot hits.
class CannonManager : public platform::Behaviour {
public:
    void SetCannonAkt();
};
