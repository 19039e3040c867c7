/*
 * Finds the topmost object under a point, either by touch area or by what catches the pointer on
 * the canvas. Both searches hand a predicate to DrawList::Topmost, so hits follow the drawing
 * order. Touch areas are projected to canvas pixels before testing, and pointer answers are
 * remembered in the scene while it is held still.
 */
#include "platform/scene/HitTest.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/Button.h"
#include "platform/scene/Camera.h"
#include "platform/scene/DrawList.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/TouchArea.h"

namespace platform {

namespace {

Vector2 ToCanvas(const Camera* camera, const Vector2& p) {
    return camera ? camera->WorldToCanvas(p) : p;
}

bool Contains(const SceneObject& object, const TouchArea& area, const Camera* camera, const Vector2& point) {
    if (area.radius > 0.0f) {
        const Vector2 centre = ToCanvas(camera, object.LocalToSpace(area.offset));
        // The radius is measured along the object's local x axis after projection, so scale and
        // camera zoom count: a radius of 1 at 72 pixels per unit reaches 72 pixels.
        const Vector2 edge = ToCanvas(camera, object.LocalToSpace(area.offset + Vector2{area.radius, 0.0f}));
        return (point - centre).Length() <= (edge - centre).Length();
    }
    // The box as it lands on the canvas; a rotated box is tested exactly through its inverse.
    const Vector2 half = area.size * 0.5f;
    const Vector2 corners[4] = {area.offset + Vector2{-half.x, -half.y},
                                area.offset + Vector2{half.x, -half.y}, area.offset + Vector2{half.x, half.y},
                                area.offset + Vector2{-half.x, half.y}};
    // Inside a convex quadrilateral: the point lies on the same side of all four edges.
    float sign = 0.0f;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = ToCanvas(camera, object.LocalToSpace(corners[i]));
        const Vector2 b = ToCanvas(camera, object.LocalToSpace(corners[(i + 1) % 4]));
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        // A point on the edge's line, or an edge of no length, has no side and leaves the decision
        // to the other edges.
        if (std::fabs(cross) < 1e-6f) {
            continue;
        }
        // The first clear side sets the expected sign, so corners may run either way round, as
        // they do when the camera flips y.
        if (sign == 0.0f) {
            sign = cross;
        } else if ((cross > 0.0f) != (sign > 0.0f)) {
            return false;
        }
    }
    // An area collapsed to a point never sets a sign and so contains nothing.
    return sign != 0.0f;
}

bool InClip(const DrawList::Item& item, const Vector2& point) {
    return !item.clip || item.clip->Contains(point);
}

bool CatchesPointer(const SceneObject& object) {
    // A button counts even when it is not interactable, so it still covers what lies beneath it.
    const Image* image = object.GetComponent<Image>();
    return (image && image->enabled && image->raycastTarget) || object.GetComponent<Button>() ||
           object.GetComponent<ScrollView>();
}

// Whether any shown touch area could contain the point, seen through any of the cameras or
// none: most points hit no area, and those need no drawing order.
bool MayHit(const Scene& scene, const Vector2& point) {
    for (const TouchArea* area : scene.TouchAreas()) {
        const SceneObject& object = area->Owner();
        if (!area->enabled || !object.ActiveInHierarchy() || object.IsDestroyed()) {
            continue;
        }
        // True only means maybe: clips and the camera that really draws the object are left to the
        // caller's exact test.
        if (Contains(object, *area, nullptr, point)) {
            return true;
        }
        for (const Camera* camera : scene.Cameras()) {
            if (Contains(object, *area, camera, point)) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

SceneObject* HitTest::OverlapCanvasPoint(const Scene& scene, const Vector2& canvasPoint) {
    if (!MayHit(scene, canvasPoint)) {
        return nullptr;
    }
    // No `within` is given, because a touch area has its own offset and size and may reach outside
    // the canvas rectangle.
    const auto top = DrawList::Topmost(scene, [&](const DrawList::Item& item) {
        const TouchArea* area = item.object->GetComponent<TouchArea>();
        return area && area->enabled && InClip(item, canvasPoint) &&
               Contains(*item.object, *area, item.camera, canvasPoint);
    });
    return top ? top->object : nullptr;
}

SceneObject* HitTest::PointerTarget(const Scene& scene, const Vector2& canvasPoint) {
    if (!scene.isHeldStill) {
        return PointerTargetNow(scene, canvasPoint);
    }
    auto& kept = scene.m_stillTargets;
    // Coordinates are compared exactly, so only the very same point reuses an answer; a remembered
    // null counts as an answer too.
    const auto known = std::find_if(kept.begin(), kept.end(), [&](const auto& k) {
        return k.first.x == canvasPoint.x && k.first.y == canvasPoint.y;
    });
    if (known != kept.end()) {
        return known->second;
    }
    return kept.emplace_back(canvasPoint, PointerTargetNow(scene, canvasPoint)).second;
}

SceneObject* HitTest::PointerTargetNow(const Scene& scene, const Vector2& canvasPoint) {
    const auto top = DrawList::Topmost(
        scene,
        [&](const DrawList::Item& item) {
            // The rectangle test is required as well as useful: passing `within` promises that
            // accepted objects hold the point.
            return InClip(item, canvasPoint) && CatchesPointer(*item.object) &&
                   item.object->CanvasRect().Contains(canvasPoint);
        },
        canvasPoint);
    return top ? top->object : nullptr;
}

SceneObject* HitTest::OverlapPoint(const Scene& scene, const Vector2& worldPoint) {
    // Without a main camera the world point is taken as canvas coordinates unchanged.
    return OverlapCanvasPoint(scene, ToCanvas(scene.MainCamera(), worldPoint));
}

} // namespace platform
