#pragma once

#include "platform/scene/Behaviour.h"

// Sits on the hero; its leaving clip raises HeroEnd at the end.
class HeroEventManager : public platform::Behaviour {
public:
    void HeroEnd();
};
