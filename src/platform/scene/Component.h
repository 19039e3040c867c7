#pragma once

#include <memory>
#include <string_view>

namespace platform {

class CloneMap;
class SceneObject;

// Something a scene object carries. Components are plain data plus small methods; the
// renderer and the scene dump read them.
class Component {
public:
    Component() = default;
    // A copy belongs to no object yet and has had none of its notices.
    Component(const Component&) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The kind shown in the scene dump ("Text", "Image", ...).
    virtual std::string_view Kind() const = 0;
    // A copy for an object cloned from a template; nothing when the kind cannot be cloned.
    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a whole template is copied: redirect references into the template to the copies.
    virtual void RemapReferences(const CloneMap&) {}

    SceneObject& Owner() const { return *m_owner; }
    // Its object has been active and the component has had its first notices.
    bool IsAwake() const { return isAwake; }

protected:
    // The owner became active / inactive in the hierarchy.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // The owner is about to be destroyed.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Scene;
    SceneObject* m_owner = nullptr;
    bool isAwake = false;
    bool isPending = false; // queued for its first notices
};

} // namespace platform
