#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

// A named area for the 2D point hit test (the owner's name is the name the test reports):
// a box of `size` around the owner's position plus `offset`, or a circle when radius > 0.
// Sizes are in the owner's space and follow its scale.
class TouchArea final : public Component {
public:
    std::string_view Kind() const override { return "TouchArea"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<TouchArea>(*this); }

    Vector2 size{1.0f, 1.0f};
    Vector2 offset;
    float radius = 0.0f;
    bool enabled = true;
};

} // namespace platform
