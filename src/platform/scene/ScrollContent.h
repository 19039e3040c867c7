#pragma once

#include "platform/core/Vector2.h"
#include "platform/scene/Component.h"

namespace platform {

// The moving content of a scroll view. Its anchored position is the owner's local
// position; scrolling keeps it between the two limits. Setting the anchored position
// directly places it as given, limits or not.
class ScrollContent : public Component {
public:
    std::string_view Kind() const override { return "ScrollContent"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollContent>(*this); }

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& position);
    // Moves the content to `position` along the axes it scrolls on, clamped to the limits.
    void ScrollTo(const Vector2& position);
    // Moves the content by `delta` the same way.
    void ScrollBy(const Vector2& delta);
    // For vertical content whose top-left corner is its position: limits it from its top at
    // the viewport's (its parent's) top to its bottom at the viewport's bottom, after its
    // height changed, and moves it back within them.
    void FitToOwner();

    Vector2 minPosition;
    Vector2 maxPosition;
    bool isHorizontal = false;
    bool isVertical = true;
};

} // namespace platform
