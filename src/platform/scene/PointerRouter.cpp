/*
 * Turns a frame's touches and wheel movement into selection, clicks and scrolling. A finger going
 * down stores a Press in the scene's m_pressed under its finger id; later touches of that finger
 * look the entry up, may turn it into a drag, and remove it on release or cancel. A drag clears
 * the press's control, so one gesture does not both scroll and click. A finger whose Began was not
 * seen, or hit nothing, has no entry and is ignored.
 */
#include "platform/scene/PointerRouter.h"

#include "platform/core/InputState.h"
#include "platform/scene/Button.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/ScrollView.h"

namespace platform {

namespace {

// The button that takes a press on `target`: on it or its parents, if it can be pressed.
Button* ButtonOf(const SceneObject* target) {
    Button* button = target ? target->GetComponentInParent<Button>() : nullptr;
    return button && button->interactable && button->Owner().ActiveInHierarchy() ? button : nullptr;
}

ScrollView* ViewOf(const SceneObject* target) {
    return target ? target->GetComponentInParent<ScrollView>() : nullptr;
}

} // namespace

void PointerRouter::Drag(Scene::Press& press, const Vector2& at) {
    if (!press.viewport || !press.viewport->Owner().ActiveInHierarchy()) {
        return;
    }
    const Vector2 moved = at - press.start;
    // The distance is measured from where the finger went down: with a threshold of 10, a move of
    // 6 does nothing and one of 12 starts the drag, shifting the content by the full 12. Once
    // dragging, coming back within the threshold does not end it.
    if (!press.isDragging && moved.Length() <= press.viewport->dragThreshold) {
        return;
    }
    press.isDragging = true;
    press.control = nullptr;
    if (ScrollContent* content = press.viewport->Content()) {
        content->ScrollTo(press.contentStart + moved);
    }
}

void PointerRouter::Step(Scene& scene, const InputState& input) {
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began) {
            const SceneObject* target = HitTest::PointerTarget(scene, touch.position);
            Button* button = ButtonOf(target);
            SceneObject* control = button ? &button->Owner() : nullptr;
            scene.SetSelectedControl(control);
            ScrollView* view = ViewOf(target);
            if (control || view) {
                const ScrollContent* content = view ? view->Content() : nullptr;
                scene.m_pressed[touch.fingerId] = {control, view, touch.position,
                                                   content ? content->AnchoredPosition() : Vector2{}};
            } else {
                scene.m_pressed.erase(touch.fingerId);
            }
            continue;
        }
        const auto it = scene.m_pressed.find(touch.fingerId);
        if (it == scene.m_pressed.end()) {
            continue;
        }
        // A drag or a click changes the scene: what a press hits is worked out anew after it.
        scene.LetGo();
        // The release counts as movement too, so a finger that passes the threshold only in its
        // last frame still drags instead of clicking.
        if (touch.phase == TouchPhase::Moved || touch.phase == TouchPhase::Ended) {
            Drag(it->second, touch.position);
        }
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) {
            continue;
        }
        // The control is copied out and the entry removed before the click, whose handler may
        // change the scene and m_pressed with it.
        SceneObject* pressed = it->second.control;
        scene.m_pressed.erase(it);
        if (touch.phase == TouchPhase::Canceled || !pressed) {
            continue;
        }
        Button* button = ButtonOf(HitTest::PointerTarget(scene, touch.position));
        if (button && &button->Owner() == pressed && button->onClick) {
            button->onClick();
        }
    }
    if (input.ScrollDelta() != 0.0f) {
        scene.LetGo();
        if (const ScrollView* view = ViewOf(HitTest::PointerTarget(scene, input.MousePosition()))) {
            view->Wheel(input.ScrollDelta());
        }
    }
}

} // namespace platform
