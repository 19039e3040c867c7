#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/scene/Component.h"

namespace platform {

// A picture filling the owner's layout rectangle. Sprites are ids the backend draws
// procedurally; an empty id draws a plain rectangle of the colour.
class Image final : public Component {
public:
    // How a partial fill shows: from the left, from the bottom, or clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::string_view Kind() const override { return "Image"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }

    std::string sprite;
    Color color;
    // 0..1 (values outside are drawn clamped).
    float fillAmount = 1.0f;
    FillMethod fillMethod = FillMethod::Horizontal;
    // A disabled image is not drawn and does not catch the pointer.
    bool enabled = true;
    // The image catches the pointer, so buttons below it are not pressed.
    bool raycastTarget = true;
};

} // namespace platform
