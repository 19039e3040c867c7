#pragma once

#include "platform/scene/Behaviour.h"

// Sits on the UFO; forwards the ends of its arrival, fall and departure clips.
class UfoManager : public platform::Behaviour {
public:
    void SetActionUFO();
    void SetActionUFODie();
    void SetActionUFOMoveoutEnd();
};
