#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"

namespace platform {

class Camera;
class Scene;
class SceneObject;

// The objects that are active in the hierarchy in the order they are drawn, back to front:
// world-space objects of the cameras of depth <= 0 (by sorting layer, then order, then
// tree order), the canvas-space objects in tree order (siblings by drawOrder), then the
// world-space objects of the cameras of higher depth; a camera of higher depth that names a
// shown canvas object to draw after comes right after that object's subtree instead. An object inside scroll
// views comes with the part of the canvas they leave visible, and is left out when its rectangle lies wholly
// outside that part (its children are judged on their own). The renderer and the hit tests use it.
class DrawList {
public:
    struct Item {
        SceneObject* object;
        // The camera that shows it; null for canvas-space objects.
        Camera* camera;
        // The canvas area the scroll views holding it leave visible; none outside any view.
        std::optional<Rect> clip;
    };

    static void Build(const Scene& scene, std::vector<Item>& out);

    // The item that Build would list last among those `accepts` takes, or none: the object
    // drawn on top of them. Only the objects it takes are judged against their scroll views,
    // and nothing is listed or sorted but them, so a hit test over a big tree stays cheap.
    // Given `within`, `accepts` takes only objects whose canvas rectangle holds that point, and
    // is not asked about canvas objects plainly elsewhere.
    static std::optional<Item> Topmost(const Scene& scene, const std::function<bool(const Item&)>& accepts,
                                       const std::optional<Vector2>& within = std::nullopt);
};

} // namespace platform
