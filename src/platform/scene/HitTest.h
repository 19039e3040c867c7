#pragma once

#include "platform/core/Vector2.h"

namespace platform {

class Scene;
class SceneObject;

// The 2D point test over touch areas.
class HitTest {
public:
    // The object whose touch area contains a world point (as given by the main camera's
    // CanvasToWorld), the topmost in drawing order; null when none does.
    static SceneObject* OverlapPoint(const Scene& scene, const Vector2& worldPoint);
    // The same for a point on the canvas.
    static SceneObject* OverlapCanvasPoint(const Scene& scene, const Vector2& canvasPoint);
};

} // namespace platform
