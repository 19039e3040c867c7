#pragma once

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

// An orthographic camera looking at world space from its owner's position; it shows
// 2 x orthographicSize world units of height in its viewport on the canvas.
class Camera final : public Component {
public:
    std::string_view Kind() const override { return "Camera"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Camera>(*this); }

    float orthographicSize = 5.0f;
    // Where the picture goes on the canvas.
    Rect viewport{0.0f, 0.0f, 1280.0f, 720.0f};
    // Cameras of depth 0 or less draw before the canvas-space objects, higher ones after
    // them (a preview inside a popup); equal depths in order of creation.
    int depth = 0;
    // With a depth above 0: the canvas-space object right after whose subtree the picture
    // is drawn, so that what the canvas draws later (messages over a popup) covers it; null
    // (or that object not shown) draws it after the whole canvas.
    SceneObject* drawAfter = nullptr;
    bool isMain = false;
    // The world-space subtree this camera shows; null shows every world-space object
    // that no other camera claims.
    SceneObject* renderRoot = nullptr;

    void RemapReferences(const CloneMap& map) override;

    // Canvas pixels per world unit (a size of 0 or less counts as 1).
    float PixelsPerUnit() const {
        return viewport.h / (2.0f * (orthographicSize > 0.0f ? orthographicSize : 1.0f));
    }
    Vector2 WorldToCanvas(const Vector2& world) const;
    // A canvas point `distance` world units in front of the camera.
    Vector3 CanvasToWorld(const Vector2& canvas, float distance = 1.0f) const;
};

} // namespace platform
