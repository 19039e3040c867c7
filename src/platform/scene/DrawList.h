#pragma once

#include <vector>

namespace platform {

class Camera;
class Scene;
class SceneObject;

// The objects that are active in the hierarchy in the order they are drawn, back to front:
// world-space objects of the cameras of depth <= 0 (by sorting layer, then order, then
// tree order), the canvas-space objects in tree order (siblings by drawOrder), then the
// world-space objects of the cameras of higher depth. The renderer and the hit tests use it.
class DrawList {
public:
    struct Item {
        SceneObject* object;
        // The camera that shows it; null for canvas-space objects.
        Camera* camera;
    };

    static void Build(const Scene& scene, std::vector<Item>& out);
};

} // namespace platform
