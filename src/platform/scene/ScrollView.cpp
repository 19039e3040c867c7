#include "platform/scene/ScrollView.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"

namespace platform {

ScrollContent* ScrollView::Content() const {
    const SceneObject& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        if (auto* content = owner.Child(i)->GetComponent<ScrollContent>()) {
            return content;
        }
    }
    return nullptr;
}

void ScrollView::Wheel(float notches) const {
    ScrollContent* content = Content();
    if (!content) {
        return;
    }
    // Content lower on the canvas (larger y) shows what is above it.
    const float step = notches * wheelStep;
    content->ScrollBy(content->isVertical ? Vector2{0.0f, step} : Vector2{step, 0.0f});
}

} // namespace platform
