#pragma once

#include "platform/scene/Behaviour.h"

// A picture that only pops up for a moment, over and over (the ring at each tap, which a held
// one-touch skill shows twenty times a second): each time its object is shown, the picture is
// drawn only while motion and flashing are not reduced. The object itself comes and goes as
// the game says.
class FlashingPicture : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "FlashingPicture"; }

protected:
    void OnEnable() override;
};
