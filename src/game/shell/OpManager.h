#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Text.h"

// The opening story on its panel: five pages of text over the opening music, then the
// closing animation. Its animation runs on unscaled time because the first viewing
// happens with the time scale at 0.
class OpManager : public platform::Behaviour {
public:
    // Page 1 is text FIRST_PAGE_TEXT, pages 2 to 5 the four after it.
    static constexpr int FIRST_PAGE_TEXT = 180;
    static constexpr int LAST_PAGE = 4;
    static constexpr int CLOSING = 5;
    static constexpr int STATION_CHIME = 1;

    // "state" 0 while the pages run, 1 for the closing animation.
    platform::Animator* anim = nullptr;
    platform::Text* textInfo = nullptr;
    // Page counter 0..5.
    int m_iState = 0;
    float m_fTime = 0.0f;
    // The text colour made transparent when the story starts; the animation fades it in.
    platform::Color col;

    void NextEvent();
    // Back to the planet's music; the first viewing also saves that the story was seen
    // and lets time run again.
    void OpEnd();

protected:
    void OnEnable() override;
};
