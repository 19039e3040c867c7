#pragma once

#include "platform/scene/Behaviour.h"

// Sits on the rain; its ending clip raises Close at the end.
class RainManager : public platform::Behaviour {
public:
    void Close();
};
