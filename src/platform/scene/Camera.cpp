/*
 * Converts between world and canvas points around the owner's position, which lands at the
 * viewport's centre, and redirects object references after cloning.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/SceneObject.h"

namespace platform {

void Camera::RemapReferences(const CloneMap& map) {
    renderRoot = map.Remap(renderRoot);
    drawAfter = map.Remap(drawAfter);
}

Vector2 Camera::WorldToCanvas(const Vector2& world) const {
    const Vector3 eye = Owner().Position();
    const float ppu = PixelsPerUnit();
    // Canvas y grows downwards, hence the minus. With the default viewport and size, 72 pixels
    // make a unit, so from an eye at (0, 0) world (1, 1) lands at (712, 288).
    return {viewport.x + viewport.w * 0.5f + (world.x - eye.x) * ppu,
            viewport.y + viewport.h * 0.5f - (world.y - eye.y) * ppu};
}

Vector3 Camera::CanvasToWorld(const Vector2& canvas, float distance) const {
    const Vector3 eye = Owner().Position();
    const float ppu = PixelsPerUnit();
    return {eye.x + (canvas.x - viewport.x - viewport.w * 0.5f) / ppu,
            eye.y - (canvas.y - viewport.y - viewport.h * 0.5f) / ppu, eye.z + distance};
}

} // namespace platform
