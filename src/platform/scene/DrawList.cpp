#include "platform/scene/DrawList.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/ScrollView.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/WholePixelShift.h"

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

// Build's order: cameras by depth, then by their place in the scene, sorting layers, orders
// and the walk's order.
bool DrawsBefore(const WorldEntry& a, const WorldEntry& b) {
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
}

// Whether an object inside scroll views shows some of itself in the part they leave visible;
// `rect` is its rectangle when already worked out.
bool IsShown(const SceneObject& object, const std::optional<Rect>& clip, const Rect* rect) {
    return !clip || (rect ? *rect : object.CanvasRect()).Overlaps(*clip);
}

// Where the picture of a camera drawn after a canvas object goes: after the canvas items
// up to and with that object's subtree.
struct Anchor {
    const SceneObject* object;
    std::optional<std::size_t> canvasEnd;
};

// Walks the tree in drawing order (world objects keyed for their sort), or, for a search of
// the topmost, backwards: there the first canvas object taken is the topmost of them, and
// when no camera draws after the canvas nothing found later can beat it.
struct Collector {
    const Scene& scene;
    std::vector<DrawList::Item>& canvas;
    std::vector<WorldEntry>& world;
    // Only the objects it takes are collected; null takes all. Given only with isBackwards.
    const std::function<bool(const DrawList::Item&)>* accepts = nullptr;
    // The point every canvas object it takes holds (see Topmost).
    std::optional<Vector2> within;
    bool isBackwards = false;
    // Backwards: the walk ends at the first canvas object taken.
    bool isStoppedByCanvas = false;
    bool isDone = false;
    // Forwards: the canvas objects that cameras draw after, and where their subtrees end.
    std::vector<Anchor>* anchors = nullptr;
    // Forwards: objects scrolled out of view are listed too (but for the anchors), for a
    // caller that judges only the few it looks at.
    bool isShownLater = false;
    std::size_t treeIndex = 0;

    int CameraIndex(const Camera* camera) const {
        const auto& cameras = scene.Cameras();
        return static_cast<int>(std::find(cameras.begin(), cameras.end(), camera) - cameras.begin());
    }

    // `above` is the shift of the object's parent, worked out only when there is a point to
    // keep to.
    void Visit(SceneObject& object, bool inWorld, const std::optional<Rect>& clip,
               const WholePixelShift& above) {
        if (isDone || !object.ActiveInHierarchy() || object.IsDestroyed()) {
            return;
        }
        inWorld = inWorld || object.isWorldSpace;
        const WholePixelShift shift = within && !inWorld ? above.Then(object) : WholePixelShift{};
        const bool isViewport = object.GetComponent<ScrollView>() != nullptr;
        const Rect viewRect = isViewport ? object.CanvasRect() : Rect{};
        const Rect* rect = isViewport ? &viewRect : nullptr;
        const std::size_t canvasBefore = canvas.size();
        if (!isBackwards) {
            Collect(object, inWorld, clip, rect, shift);
        }
        const bool isCanvasShown = canvas.size() > canvasBefore;
        if (isViewport) {
            VisitChildren(object, inWorld, clip ? clip->Intersect(viewRect) : viewRect, shift);
        } else {
            VisitChildren(object, inWorld, clip, shift);
        }
        if (isCanvasShown && anchors) {
            for (Anchor& anchor : *anchors) {
                if (anchor.object == &object && (!isShownLater || IsShown(object, clip, rect))) {
                    anchor.canvasEnd = canvas.size();
                }
            }
        }
        if (isBackwards && !isDone) {
            Collect(object, inWorld, clip, rect, shift);
        }
    }

    void Collect(SceneObject& object, bool inWorld, const std::optional<Rect>& clip, const Rect* rect,
                 const WholePixelShift& shift) {
        const auto isShown = [&] { return IsShown(object, clip, rect); };
        DrawList::Item item{&object, nullptr, clip};
        if (accepts) {
            if (!inWorld && !canvas.empty()) {
                return; // a canvas object above it was taken already
            }
            if (within && !inWorld && shift.Excludes(object, *within)) {
                return;
            }
            item.camera = inWorld ? scene.CameraFor(object) : nullptr;
            if (!(*accepts)(item) || !isShown()) {
                return;
            }
        } else if (!isShownLater && !isShown()) {
            return;
        } else if (inWorld) {
            item.camera = scene.CameraFor(object);
        }
        if (!inWorld) {
            canvas.push_back(item);
            isDone = isStoppedByCanvas;
            return;
        }
        const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
        // Backwards the count runs down, so the order among world objects stays the tree's.
        const std::size_t index = isBackwards ? SIZE_MAX - treeIndex++ : treeIndex++;
        world.push_back(
            {item, item.camera ? item.camera->depth : 0, item.camera ? CameraIndex(item.camera) : 0,
             sprite ? scene.SortingLayerRank(sprite->sortingLayerName) : scene.SortingLayerRank("Default"),
             sprite ? sprite->sortingOrder : 0, index});
    }

    void VisitChildren(SceneObject& object, bool inWorld, const std::optional<Rect>& clip,
                       const WholePixelShift& shift) {
        const std::size_t n = object.ChildCount();
        bool ordered = true;
        for (std::size_t i = 1; i < n && ordered; ++i) {
            ordered = object.Child(i - 1)->drawOrder <= object.Child(i)->drawOrder;
        }
        if (ordered) {
            for (std::size_t k = 0; k < n; ++k) {
                Visit(*object.Child(isBackwards ? n - 1 - k : k), inWorld, clip, shift);
            }
            return;
        }
        std::vector<std::size_t> index(n);
        std::iota(index.begin(), index.end(), 0);
        std::stable_sort(index.begin(), index.end(), [&](std::size_t a, std::size_t b) {
            return object.Child(a)->drawOrder < object.Child(b)->drawOrder;
        });
        for (std::size_t k = 0; k < n; ++k) {
            Visit(*object.Child(index[isBackwards ? n - 1 - k : k]), inWorld, clip, shift);
        }
    }

    void VisitScene() {
        SceneObject* roots[] = {&scene.Root(), &scene.PersistentRoot()};
        if (isBackwards) {
            std::swap(roots[0], roots[1]);
        }
        for (SceneObject* root : roots) {
            VisitChildren(*root, false, std::nullopt,
                          within ? WholePixelShift::Of(*root) : WholePixelShift{});
        }
    }
};

// Build's list, or with `isShownLater` the same order with the objects scrolled out of view
// left in.
void Order(const Scene& scene, std::vector<DrawList::Item>& out, bool isShownLater) {
    using Item = DrawList::Item;
    out.clear();
    std::vector<Item> canvas;
    std::vector<WorldEntry> world;
    std::vector<Anchor> anchors;
    for (const Camera* camera : scene.Cameras()) {
        if (camera->depth > 0 && camera->drawAfter != nullptr) {
            anchors.push_back({camera->drawAfter, std::nullopt});
        }
    }
    Collector collector{scene, canvas, world, nullptr, std::nullopt};
    collector.anchors = &anchors;
    collector.isShownLater = isShownLater;
    collector.VisitScene();
    std::stable_sort(world.begin(), world.end(), DrawsBefore);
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

} // namespace

void DrawList::Build(const Scene& scene, std::vector<Item>& out) {
    Order(scene, out, false);
}

std::optional<DrawList::Item> DrawList::Topmost(const Scene& scene,
                                                const std::function<bool(const Item&)>& accepts,
                                                const std::optional<Vector2>& within) {
    std::vector<Item> canvas;
    std::vector<WorldEntry> world;
    Collector collector{scene, canvas, world, &accepts, within, true};
    // Only a camera that can show an object (as Scene::CameraFor picks them) draws it.
    const auto drawsAfterCanvas = [&](const Camera* camera) {
        return camera && camera->depth > 0 &&
               (camera == scene.MainCamera() || (camera->renderRoot && !camera->Owner().IsDestroyed() &&
                                                 camera->Owner().ActiveInHierarchy()));
    };
    // A picture drawn in among the canvas objects: the whole order decides. Only the objects
    // taken are judged against their scroll views, from the top down.
    if (std::any_of(scene.Cameras().begin(), scene.Cameras().end(),
                    [&](const Camera* camera) { return drawsAfterCanvas(camera) && camera->drawAfter; })) {
        std::vector<Item> all;
        Order(scene, all, true);
        const auto top = std::find_if(all.rbegin(), all.rend(), [&](const Item& item) {
            return accepts(item) && IsShown(*item.object, item.clip, nullptr);
        });
        return top != all.rend() ? std::optional<Item>(*top) : std::nullopt;
    }
    collector.isStoppedByCanvas =
        std::none_of(scene.Cameras().begin(), scene.Cameras().end(), drawsAfterCanvas);
    collector.VisitScene();
    // The tree order breaks every tie, so the last one drawn is the greatest.
    const auto top = std::max_element(world.begin(), world.end(), DrawsBefore);
    if (top != world.end() && top->cameraDepth > 0) {
        return top->item;
    }
    if (!canvas.empty()) {
        return canvas.front();
    }
    if (top != world.end()) {
        return top->item;
    }
    return std::nullopt;
}

} // namespace platform
