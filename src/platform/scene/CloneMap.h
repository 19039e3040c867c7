#pragma once

#include <type_traits>
#include <unordered_map>

namespace platform {

class Component;
class SceneObject;

// While a template is cloned: which original object or component became which copy.
class CloneMap {
public:
    void Add(const SceneObject* original, SceneObject* copy) { m_objects[original] = copy; }
    void Add(const Component* original, Component* copy) { m_components[original] = copy; }

    // The copy of an object or component of the template; anything outside the template
    // (or null) maps to itself.
    template <class T> T* Remap(T* original) const {
        if constexpr (std::is_base_of_v<SceneObject, T>) {
            const auto it = m_objects.find(original);
            return it == m_objects.end() ? original : static_cast<T*>(it->second);
        } else {
            const auto it = m_components.find(original);
            return it == m_components.end() ? original : static_cast<T*>(it->second);
        }
    }

private:
    std::unordered_map<const SceneObject*, SceneObject*> m_objects;
    std::unordered_map<const Component*, Component*> m_components;
};

} // namespace platform
