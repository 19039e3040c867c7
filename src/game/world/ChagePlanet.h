#pragma once

#include "platform/scene/Component.h"

// Relays the station's animation events to the game controller.
class ChagePlanet : public platform::Component {
public:
    std::string_view Kind() const override { return "ChagePlanet"; }
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<ChagePlanet>(*this);
    }

    void ShowOnDrill();
    void ShowOffDrill();
    void ChangePlanetSetp1();
    void ChangePlanetSetp2();
    void ChangePlanetSetp3();
};
