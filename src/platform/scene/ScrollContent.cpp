/*
 * Scrolls by rewriting the owner's local x and y, with relative moves and refitting both going
 * through ScrollTo so that the limits apply.
 */
#include "platform/scene/ScrollContent.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"

namespace platform {

Vector2 ScrollContent::AnchoredPosition() const {
    return Owner().localPosition.XY();
}

void ScrollContent::SetAnchoredPosition(const Vector2& position) {
    Owner().localPosition.x = position.x;
    Owner().localPosition.y = position.y;
}

void ScrollContent::ScrollTo(const Vector2& position) {
    // std::clamp needs its low bound first; sorting the two lets the limits be given in either
    // order.
    const auto clampAxis = [](float v, float a, float b) {
        return std::clamp(v, std::min(a, b), std::max(a, b));
    };
    Vector2 p = AnchoredPosition();
    if (isHorizontal) {
        p.x = clampAxis(position.x, minPosition.x, maxPosition.x);
    }
    if (isVertical) {
        p.y = clampAxis(position.y, minPosition.y, maxPosition.y);
    }
    SetAnchoredPosition(p);
}

void ScrollContent::ScrollBy(const Vector2& delta) {
    ScrollTo(AnchoredPosition() + delta);
}

void ScrollContent::FitToOwner() {
    const SceneObject* viewport = Owner().Parent();
    if (!viewport) {
        return;
    }
    // Content 900 high in a 600 viewport may move from -300 to 0; shorter content gets 0 for both
    // and stays at the top.
    minPosition.y = std::min(0.0f, viewport->size.y - Owner().size.y);
    maxPosition.y = 0.0f;
    ScrollBy({0.0f, 0.0f});
}

} // namespace platform
