#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/scene/Component.h"

namespace platform {

class Routine;
struct Services;

// The base of every controller. The scene runner calls the hooks:
//   OnCreate      once, when the object is first active (scene objects in builder order,
//                 all of a newly built scene before any first frame)
//   OnFirstFrame  once, before its first OnFrame
//   OnFrame       every frame while the object is active in the hierarchy
//   OnEnable / OnDisable  the object becomes active / inactive
//   OnPause(bool) / OnQuit  the application is paused (true) or resumed, or quits
//   OnDestroy     the object or its scene ends
class Behaviour : public Component {
public:
    Behaviour() = default;
    // A copy (for a template clone) is a fresh controller: not created, no instance slot.
    Behaviour(const Behaviour& other) : Component(other) {}

    std::string_view Kind() const override { return "Behaviour"; }
    // Controllers are not cloned unless they say how.
    std::unique_ptr<Component> Clone() const override { return nullptr; }

    // OnCreate has run.
    bool IsCreated() const { return IsAwake(); }
    bool IsStarted() const { return isStarted; }
    const Services& GetServices() const;

protected:
    virtual void OnCreate() {}
    virtual void OnFirstFrame() {}
    // A controller without a per-frame step is not called for one again after the first.
    virtual void OnFrame() { hasFrameStep = false; }
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    void OnDestroy() override {}

    // Sets a controller's static `instance` to this object and clears it again when the
    // object is destroyed (if it still points here), so worlds can be built repeatedly.
    template <class T> void RegisterInstance(T*& slot) {
        slot = static_cast<T*>(this);
        m_clearInstance = [&slot, self = static_cast<T*>(this)] {
            if (slot == self) {
                slot = nullptr;
            }
        };
    }

    // Starts a routine that lives as long as this object and is stepped while it is active.
    void StartRoutine(std::unique_ptr<Routine> routine);
    void StopAllRoutines();

private:
    friend class Scene;
    friend class SceneRunner;
    bool isStarted = false;
    bool hasFrameStep = true;
    std::function<void()> m_clearInstance;
};

} // namespace platform
