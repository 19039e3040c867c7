#include "platform/scene/DrawList.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SpriteRenderer.h"

namespace platform {

namespace {

struct WorldEntry {
    DrawList::Item item;
    int cameraDepth;
    int cameraIndex;
    int layerRank;
    int order;
    std::size_t treeIndex;
};

// Where the picture of a camera drawn after a canvas object goes: after the canvas items
// up to and with that object's subtree.
struct Anchor {
    const SceneObject* object;
    std::optional<std::size_t> canvasEnd;
};

struct Collector {
    const Scene& scene;
    std::vector<DrawList::Item>& canvas;
    std::vector<WorldEntry>& world;
    std::vector<Anchor>& anchors;
    std::size_t treeIndex = 0;

    int CameraIndex(const Camera* camera) const {
        const auto& cameras = scene.Cameras();
        return static_cast<int>(std::find(cameras.begin(), cameras.end(), camera) - cameras.begin());
    }

    void Visit(SceneObject& object, bool inWorld, const std::optional<Rect>& clip) {
        if (!object.ActiveInHierarchy() || object.IsDestroyed()) {
            return;
        }
        inWorld = inWorld || object.isWorldSpace;
        const bool isViewport = object.GetComponent<ScrollView>() != nullptr;
        const Rect rect = clip || isViewport ? object.CanvasRect() : Rect{};
        const bool isShown = !clip || rect.Overlaps(*clip); // else scrolled out of view
        if (isShown && inWorld) {
            Camera* camera = scene.CameraFor(object);
            const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
            world.push_back({{&object, camera, clip},
                             camera ? camera->depth : 0,
                             camera ? CameraIndex(camera) : 0,
                             sprite ? scene.SortingLayerRank(sprite->sortingLayerName)
                                    : scene.SortingLayerRank("Default"),
                             sprite ? sprite->sortingOrder : 0,
                             treeIndex++});
        } else if (isShown) {
            canvas.push_back({&object, nullptr, clip});
        }
        if (isViewport) {
            VisitChildren(object, inWorld, clip ? clip->Intersect(rect) : rect);
        } else {
            VisitChildren(object, inWorld, clip);
        }
        if (isShown && !inWorld) {
            for (Anchor& anchor : anchors) {
                if (anchor.object == &object) {
                    anchor.canvasEnd = canvas.size();
                }
            }
        }
    }

    void VisitChildren(SceneObject& object, bool inWorld, const std::optional<Rect>& clip) {
        const std::size_t n = object.ChildCount();
        bool ordered = true;
        for (std::size_t i = 1; i < n && ordered; ++i) {
            ordered = object.Child(i - 1)->drawOrder <= object.Child(i)->drawOrder;
        }
        if (ordered) {
            for (std::size_t i = 0; i < n; ++i) {
                Visit(*object.Child(i), inWorld, clip);
            }
            return;
        }
        std::vector<std::size_t> index(n);
        std::iota(index.begin(), index.end(), 0);
        std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
            return object.Child(a)->drawOrder < object.Child(b)->drawOrder;
        });
        for (std::size_t i : index) {
            Visit(*object.Child(i), inWorld, clip);
        }
    }
};

} // namespace

void DrawList::Build(const Scene& scene, std::vector<Item>& out) {
    out.clear();
    std::vector<Item> canvas;
    std::vector<WorldEntry> world;
    std::vector<Anchor> anchors;
    for (const Camera* camera : scene.Cameras()) {
        if (camera->depth > 0 && camera->drawAfter != nullptr) {
            anchors.push_back({camera->drawAfter, std::nullopt});
        }
    }
    Collector collector{scene, canvas, world, anchors};
    collector.VisitChildren(scene.Root(), false, std::nullopt);
    collector.VisitChildren(scene.PersistentRoot(), false, std::nullopt);
    std::stable_sort(world.begin(), world.end(), [](const WorldEntry& a, const WorldEntry& b) {
        if (a.cameraDepth != b.cameraDepth) {
            return a.cameraDepth < b.cameraDepth;
        }
        if (a.cameraIndex != b.cameraIndex) {
            return a.cameraIndex < b.cameraIndex;
        }
        if (a.layerRank != b.layerRank) {
            return a.layerRank < b.layerRank;
        }
        if (a.order != b.order) {
            return a.order < b.order;
        }
        return a.treeIndex < b.treeIndex;
    });
    auto split =
        std::find_if(world.begin(), world.end(), [](const WorldEntry& e) { return e.cameraDepth > 0; });
    for (auto it = world.begin(); it != split; ++it) {
        out.push_back(it->item);
    }
    // The pictures drawn after a canvas object, by where they go; the rest follow the canvas.
    std::vector<std::pair<std::size_t, Item>> anchored;
    std::vector<Item> last;
    for (auto it = split; it != world.end(); ++it) {
        const Camera* camera = it->item.camera;
        const auto anchor = std::find_if(anchors.begin(), anchors.end(), [&](const Anchor& a) {
            return camera != nullptr && a.object == camera->drawAfter && a.canvasEnd;
        });
        if (anchor != anchors.end()) {
            anchored.push_back({*anchor->canvasEnd, it->item});
        } else {
            last.push_back(it->item);
        }
    }
    std::stable_sort(anchored.begin(), anchored.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto next = anchored.begin();
    for (std::size_t i = 0; i <= canvas.size(); ++i) {
        for (; next != anchored.end() && next->first == i; ++next) {
            out.push_back(next->second);
        }
        if (i < canvas.size()) {
            out.push_back(canvas[i]);
        }
    }
    out.insert(out.end(), last.begin(), last.end());
}

} // namespace platform
