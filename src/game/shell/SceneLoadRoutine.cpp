/*
 * Starts an asynchronous scene load on the first Step, then on each later one passes its progress
 * on to the bar and the delegate, both optional. Step returns true while the load is still
 * running.
 */
#include "game/shell/SceneLoadRoutine.h"

#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoadOperation.h"

SceneLoadRoutine::SceneLoadRoutine(platform::Scene& scene, std::string nextLevel, platform::Image* bar,
                                   std::function<void(float)> progressDelegate)
    : m_scene(scene), m_sNextLevel(std::move(nextLevel)), m_bar(bar),
      m_progressDelegate(std::move(progressDelegate)) {}

bool SceneLoadRoutine::Step(const platform::FrameTime& /*time*/) {
    if (!isStarted) {
        isStarted = true;
        m_operation = m_scene.LoadSceneAsync(m_sNextLevel);
    }
    // A scene no runner knows cannot load; the runner has logged it.
    if (!m_operation || m_operation->IsDone()) {
        return false;
    }
    const float progress = m_operation->Progress();
    if (progress > BAR_FOLLOWS && m_bar) {
        m_bar->fillAmount = progress;
    }
    if (m_progressDelegate) {
        m_progressDelegate(progress);
    }
    // Decided anew on every step; the comparison is strict, so a progress of exactly 0.8 still
    // holds the new scene back.
    m_operation->allowSceneActivation = progress > ACTIVATES;
    return true;
}
