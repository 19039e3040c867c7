#pragma once

#include "platform/scene/Component.h"

namespace platform {

class ScrollContent;

// A viewport. Its layout rectangle clips its subtree: what lies outside is not drawn, and
// the pointer reaches it only inside the rectangle. The rectangle itself catches the
// pointer, so the mouse wheel over it or a drag that starts in it scrolls the content (the
// first child carrying a ScrollContent). A press that moves further than `dragThreshold`
// becomes a drag and clicks nothing on release.
class ScrollView final : public Component {
public:
    std::string_view Kind() const override { return "ScrollView"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ScrollView>(*this); }

    // The content it scrolls; null when no child carries one.
    ScrollContent* Content() const;
    // The wheel turned by `notches` over the view: away from the user shows what is above
    // (or to the left, in a view that only scrolls sideways).
    void Wheel(float notches) const;

    // Canvas pixels per wheel notch.
    float wheelStep = 100.0f;
    // Canvas pixels a press may move before it counts as a drag.
    float dragThreshold = 8.0f;
};

} // namespace platform
