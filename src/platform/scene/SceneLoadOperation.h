#pragma once

#include <string>

namespace platform {

// A scene loading in the background. Progress climbs to 0.9 over a few frames and stays
// there until activation is allowed; the switch then happens at the end of that frame,
// after which progress is 1 and the operation is done.
class SceneLoadOperation {
public:
    explicit SceneLoadOperation(std::string sceneName) : m_sSceneName(std::move(sceneName)) {}

    const std::string& SceneName() const { return m_sSceneName; }
    float Progress() const { return m_fProgress; }
    bool IsDone() const { return isDone; }
    bool allowSceneActivation = true;

private:
    friend class SceneRunner;
    std::string m_sSceneName;
    float m_fProgress = 0.0f;
    bool isDone = false;
};

} // namespace platform
