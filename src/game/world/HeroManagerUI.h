#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
}

// The hero that may walk over the credits: a tap plays its clip, whose end pays gold.
class HeroManagerUI : public platform::Behaviour {
public:
    platform::Animator* animHeroUI = nullptr;

    // Its button.
    void HeroUITouch();
    // The end of its clip.
    void HeroUIEnd();

protected:
    // Shown again, it waits for a tap of this showing: a tap left over from the last one
    // (a double tap) must not play the clip and pay by itself.
    void OnEnable() override;
};
