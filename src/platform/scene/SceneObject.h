#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Affine2.h"
#include "platform/core/Rect.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/scene/Component.h"

namespace platform {

class Scene;
class Button;
class Image;
class ScrollView;
class SpriteRenderer;
class Text;
class TouchArea;

// A node of the scene tree. Canvas-space objects (the default) are laid out in canvas
// pixels with y downwards; an object marked world-space puts its subtree in world units
// with y upwards, seen through a camera. Changes to the tree's shape made while the scene
// is being walked wait until the walk ends; visibility changes take effect at once.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return m_sName; }
    void SetName(std::string name);
    Scene& GetScene() const { return *m_scene; }

    // The own flag, and whether this object and all its parents are active.
    bool ActiveSelf() const { return isActiveSelf; }
    bool ActiveInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    // Tree. Parent is null for objects not (yet) in the tree.
    SceneObject* Parent() const { return m_parent; }
    std::size_t ChildCount() const { return m_children.size(); }
    SceneObject* Child(std::size_t i) const { return m_children[i].get(); }
    // The first child of that name.
    SceneObject* FindChild(std::string_view name) const;
    // A descendant by a path of child names joined by '/'; "" is this object.
    SceneObject* Find(std::string_view path) const;
    // Names from the top of the scene down to this object, joined by '/'.
    std::string Path() const;
    // Makes a new child (deferred while the scene is walked, like every shape change).
    SceneObject* CreateChild(std::string name);
    bool IsDestroyed() const { return isDestroyed; }

    // Components.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T> T* GetComponent() const {
        // Most objects have none of the kinds the walks over the whole tree ask for: their
        // marks answer that at once.
        if constexpr (KindMark<T>() != 0) {
            if ((m_iKindMarks & KindMark<T>()) == 0) {
                return nullptr;
            }
        }
        for (const auto& c : m_components) {
            // A final kind has no subclasses: its exact type answers at a fraction of a cast's
            // cost, which counts in the walks over the whole tree.
            if constexpr (std::is_final_v<T>) {
                const Component& component = *c;
                if (typeid(component) == typeid(T)) {
                    return static_cast<T*>(c.get());
                }
            } else if (auto* t = dynamic_cast<T*>(c.get())) {
                return t;
            }
        }
        return nullptr;
    }
    // The component on this object or the nearest parent that has one.
    template <class T> T* GetComponentInParent() const {
        for (const SceneObject* o = this; o; o = o->m_parent) {
            if (T* t = o->GetComponent<T>()) {
                return t;
            }
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // Transform. In canvas space the position is in canvas pixels (y down) relative to the
    // parent; in world space it is in world units (y up).
    Vector3 localPosition;
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    // Degrees about the z axis, counter-clockwise in world space.
    float localRotation = 0.0f;
    // The layout rectangle: size before scaling, and the point of it that sits at the position
    // (0,0 is the top-left corner in canvas space, the bottom-left in world space).
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};
    // Siblings draw in ascending order of this key, ties in child order.
    int drawOrder = 0;
    // This subtree lives in world space and is drawn through a camera.
    bool isWorldSpace = false;

    bool IsInWorldSpace() const;
    // Position in the space of the subtree (canvas pixels, or world units for world space).
    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    // The layout rectangle on the 1280x720 canvas (bounding box when rotated), as drawn.
    Rect CanvasRect() const;
    // Maps a point of this object's local space to its space (canvas or world).
    Vector2 LocalToSpace(const Vector2& local) const;
    // The matrix from this object's local space to its space (canvas or world), for
    // mapping several points at once.
    Affine2 SpaceMatrix() const;

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);

    void Attach(std::unique_ptr<Component> component);
    // The mark of a component kind the tree walks ask for (all of them final); 0 for others.
    template <class T> static constexpr std::uint8_t KindMark() {
        using K = std::remove_cv_t<T>;
        if constexpr (std::is_same_v<K, Image>) {
            return 1u << 0;
        } else if constexpr (std::is_same_v<K, Button>) {
            return 1u << 1;
        } else if constexpr (std::is_same_v<K, ScrollView>) {
            return 1u << 2;
        } else if constexpr (std::is_same_v<K, SpriteRenderer>) {
            return 1u << 3;
        } else if constexpr (std::is_same_v<K, TouchArea>) {
            return 1u << 4;
        } else if constexpr (std::is_same_v<K, Text>) {
            return 1u << 5;
        } else {
            return 0;
        }
    }
    void UpdateActiveInHierarchy(bool parentActive);
    // SpaceMatrix, also giving the object whose space it maps into: the nearest world-space
    // object up the tree, else the top of the tree.
    Affine2 SpaceMatrix(const SceneObject*& top) const;

    Scene* m_scene;
    std::string m_sName;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDestroyed = false;
    // The marks of the kinds among its components (components are never removed).
    std::uint8_t m_iKindMarks = 0;
};

} // namespace platform
