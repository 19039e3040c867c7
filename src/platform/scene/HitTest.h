#pragma once

#include "platform/core/Vector2.h"

namespace platform {

class Scene;
class SceneObject;

// Point tests on the canvas as drawn: an object scrolled out of its scroll view's rectangle,
// or the part of it outside, is not hit.
class HitTest {
public:
    // The object whose touch area contains a world point (as given by the main camera's
    // CanvasToWorld), the topmost in drawing order; null when none does.
    static SceneObject* OverlapPoint(const Scene& scene, const Vector2& worldPoint);
    // The same for a point on the canvas.
    static SceneObject* OverlapCanvasPoint(const Scene& scene, const Vector2& canvasPoint);
    // The topmost object that catches the pointer at a canvas point: an enabled image that is
    // a raycast target, or the rectangle of a button or a scroll view; null when none does.
    static SceneObject* PointerTarget(const Scene& scene, const Vector2& canvasPoint);

private:
    // PointerTarget worked out from the tree as it is.
    static SceneObject* PointerTargetNow(const Scene& scene, const Vector2& canvasPoint);
};

} // namespace platform
