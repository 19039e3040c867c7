#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoadOperation.h"

namespace platform {

// Builds scenes by name and runs their frames. One frame:
//   1. the frame time advances;
//   2. creation steps of objects that became active since the last frame;
//   3. the pointer step (see PointerRouter): presses select controls, releases over the
//      pressed button click, drags and the mouse wheel scroll scroll views; then the outside
//      services' answers that are due arrive;
//   4. first-frame steps of every active controller that has not had one, then the
//      per-frame steps of every active controller, in registration order;
//   5. animators advance (scaled or unscaled time) and raise their events;
//   6. routines step; background scene loads progress;
//   7. queued shape changes apply; a requested scene change happens last.
class SceneRunner {
public:
    // Fills a fresh scene: creates the objects, adds components, wires references.
    using SceneBuilder = std::function<void(Scene&)>;

    explicit SceneRunner(const Services& services);
    SceneRunner(const SceneRunner&) = delete;
    SceneRunner& operator=(const SceneRunner&) = delete;
    ~SceneRunner();

    Scene& GetScene() { return m_scene; }
    const Services& GetServices() const { return m_services; }

    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return m_builders.count(name) > 0; }
    // Replaces the current scene, keeping the persistent objects: at once between frames,
    // at the end of the frame when asked during one. False for an unknown name.
    bool LoadScene(const std::string& name);
    // Starts loading in the background (see SceneLoadOperation); null for an unknown name.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name);

    // Runs one frame that took `measuredSeconds` of wall time.
    void StepFrame(float measuredSeconds);
    // Application notices to every created controller.
    void NotifyPause(bool paused);
    void NotifyQuit();

private:
    void SwitchScene(const std::string& name);
    void ProgressLoads();
    static constexpr int LOAD_FRAMES = 3;

    const Services& m_services;
    Scene m_scene;
    std::map<std::string, SceneBuilder> m_builders;
    std::string m_sRequestedScene;
    std::vector<std::shared_ptr<SceneLoadOperation>> m_loads;
};

} // namespace platform
