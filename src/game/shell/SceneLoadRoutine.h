#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/Routine.h"

namespace platform {
class Image;
class Scene;
class SceneLoadOperation;
} // namespace platform

// Loads a scene in the background and shows how far it got: the bar keeps the fill it has
// until the progress passes the first step (0.3), then follows it; the new scene may take
// over once the progress is past 0.8. Ends when the load is done.
class SceneLoadRoutine : public platform::Routine {
public:
    // Progress at which the bar starts to follow the load, and past which the loaded
    // scene may activate. Floats, as the progress is: the first load step reports exactly 0.3f.
    static constexpr float BAR_FOLLOWS = 0.3f;
    static constexpr float ACTIVATES = 0.8f;

    SceneLoadRoutine(platform::Scene& scene, std::string nextLevel, platform::Image* bar,
                     std::function<void(float)> progressDelegate);

    bool Step(const platform::FrameTime& time) override;

private:
    platform::Scene& m_scene;
    std::string m_sNextLevel;
    platform::Image* m_bar;
    std::function<void(float)> m_progressDelegate;
    bool isStarted = false;
    std::shared_ptr<platform::SceneLoadOperation> m_operation;
};
