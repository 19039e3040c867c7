#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

// A world-space picture with a drawing layer; within a layer higher orders draw on top.
class SpriteRenderer final : public Component {
public:
    std::string_view Kind() const override { return "SpriteRenderer"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }

    std::string sprite;
    Color color;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool enabled = true;
    bool flipX = false;
    // Scrolls the picture inside its rectangle, in fractions of its size (wraps around).
    Vector2 textureOffset;
};

} // namespace platform
