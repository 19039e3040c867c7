#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace platform {

// A control that calls its binding when the pointer is pressed and released over it.
// Its area is the owner's layout rectangle.
class Button final : public Component {
public:
    std::string_view Kind() const override { return "Button"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Button>(*this); }

    std::function<void()> onClick;
    bool interactable = true;
};

} // namespace platform
