#pragma once

#include "platform/scene/Component.h"

// Relays the end of the gold save's collect animation to the lab controller.
class GoldSaveAni : public platform::Component {
public:
    std::string_view Kind() const override { return "GoldSaveAni"; }
    std::unique_ptr<platform::Component> Clone() const override {
        return std::make_unique<GoldSaveAni>(*this);
    }

    void GetSaveGold();
};
