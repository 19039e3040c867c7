#pragma once

#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
}

// Sits on an emblem animation of the quest board and forwards its end events to the quest
// controller.
class QuestEmblemManager : public platform::Behaviour {
public:
    // The board slot of the row whose emblem this is.
    int questBtnIdx = 0;
    platform::Animator* animEmableNumber = nullptr;

    // A row emblem's reward animation ends.
    void SetEmbleEnd();
    // The count emblem's count-up ends.
    void SetEmbleNumberEnd();
};
