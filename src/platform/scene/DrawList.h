#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/core/Rect.h"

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
    static std::optional<Item> Topmost(const Scene& scene, const std::function<bool(const Item&)>& accepts);

    // Whether single objects are in the list Build would make, with the same camera and clip,
    // found through their parents instead of the whole tree. What it has worked out is kept,
    // so it answers for the scene as it was at the first question: make a new one after the
    // scene has changed.
    class Lookup {
    public:
        explicit Lookup(const Scene& scene) : m_scene(scene) {}
        // The object's item; none when it is not drawn.
        std::optional<Item> Find(const SceneObject& object) const;

    private:
        struct Reach {
            bool isReached = false; // visited by Build's walk
            bool inWorld = false;
            std::optional<Rect> clip;      // the clip the object is judged against
            std::optional<Rect> childClip; // the one its children are
        };
        const Reach& ReachOf(const SceneObject& object) const;

        const Scene& m_scene;
        mutable std::unordered_map<const SceneObject*, Reach> m_reach;
    };
};

} // namespace platform
