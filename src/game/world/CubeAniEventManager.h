#pragma once

#include "platform/scene/Behaviour.h"

// Sits on each treasure cube and on the opening; forwards their clip events.
class CubeAniEventManager : public platform::Behaviour {
public:
    // End of the flight to the lab 11 indicator: the cube is collected.
    void CubeMoveEnd();
    // End of the fade of a cube nobody took.
    void CubeFadeEnd();
    // End of the opening: the reward is drawn.
    void CubeGetEvent();
};
