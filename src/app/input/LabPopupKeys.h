#pragma once

#include "platform/scene/Behaviour.h"

// Keys inside the lab popup: 1 to 4 open its pages as their tabs do; Left and Right step
// to the previous or next lab of the list page, or mineral of the minerals page, as a click
// on that button does.
class LabPopupKeys : public platform::Behaviour {
public:
    std::string_view Kind() const override { return "LabPopupKeys"; }

protected:
    void OnFrame() override;
};
