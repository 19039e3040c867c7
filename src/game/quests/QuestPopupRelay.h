#pragma once

#include "platform/scene/Behaviour.h"

// Sits on the quest popup: when it closes while a reward's animations play, they end at
// once, so that the board never stays blocked behind a closed popup.
class QuestPopupRelay : public platform::Behaviour {
protected:
    void OnDisable() override;
};
