/*
 * Drives the scene frame by frame and swaps one scene for another. StepFrame holds a walk guard
 * while creation steps, input, service answers, behaviours, animators and routines take their
 * turns, and switches scenes after that guard has ended. A scene change asked for meanwhile, by
 * LoadScene or by a background load that is ready, goes through the single name in
 * m_sRequestedScene. With no walk in progress, LoadScene switches directly.
 */
#include "platform/scene/SceneRunner.h"

#include <algorithm>

#include "platform/core/FrameTime.h"
#include "platform/core/InputState.h"
#include "platform/core/Log.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/PointerRouter.h"
#include "platform/scene/Routine.h"
#include "platform/services/ServiceAnswers.h"

namespace platform {

namespace {

// Asked right before a step rather than once per frame, because an earlier step in the same pass
// may have switched off or destroyed the owner.
bool Runs(const Component* c) {
    return c->IsAwake() && !c->Owner().IsDestroyed() && c->Owner().ActiveInHierarchy();
}

} // namespace

SceneRunner::SceneRunner(const Services& services) : m_services(services), m_scene(services) {
    m_scene.m_runner = this;
}

SceneRunner::~SceneRunner() = default;

void SceneRunner::RegisterScene(const std::string& name, SceneBuilder builder) {
    m_builders[name] = std::move(builder);
}

bool SceneRunner::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        m_services.log->Write("scene runner: no scene named \"" + name + "\"");
        return false;
    }
    if (m_scene.IsWalking()) {
        // A later request in the same frame overwrites this one, so the last name wins.
        m_sRequestedScene = name;
    } else {
        SwitchScene(name);
    }
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneRunner::LoadSceneAsync(const std::string& name) {
    if (!HasScene(name)) {
        m_services.log->Write("scene runner: no scene named \"" + name + "\"");
        return nullptr;
    }
    auto operation = std::make_shared<SceneLoadOperation>(name);
    m_loads.push_back(operation);
    return operation;
}

void SceneRunner::SwitchScene(const std::string& name) {
    Scene::WalkGuard guard(m_scene);
    m_scene.ClearScene(name);
    m_builders.at(name)(m_scene);
    // The guard's end runs every creation step of the new scene, in builder order.
}

void SceneRunner::StepFrame(float measuredSeconds) {
    FrameTime& time = *m_services.time;
    time.BeginFrame(measuredSeconds);
    {
        Scene::WalkGuard guard(m_scene);
        if (!m_scene.m_pendingCreation.empty()) {
            m_scene.LetGo(); // creation steps may change what a press would hit
        }
        m_scene.RunPendingCreation();
        PointerRouter::Step(m_scene, *m_services.input);
        m_scene.LetGo();
        m_services.answers->Deliver();
        // Only behaviours that have not had their first frame are looked at for it, in
        // registration order, those registered meanwhile included.
        auto& unstarted = m_scene.m_unstarted;
        for (std::size_t i = 0; i < unstarted.size(); ++i) {
            Behaviour* b = unstarted[i];
            if (!b->isStarted && Runs(b)) {
                // Raised in time for the loop below, so a behaviour can have its first per-frame
                // step in this same frame. One whose owner is inactive stays in the list and is
                // looked at again next frame.
                b->isStarted = true;
                b->OnFirstFrame();
            }
        }
        std::erase_if(unstarted, [](const Behaviour* b) { return b->isStarted; });
        auto& behaviours = m_scene.m_behaviours;
        // Goes by index because a step may add components and grow the list, which would
        // invalidate iterators.
        for (std::size_t i = 0; i < behaviours.size(); ++i) {
            Behaviour* b = behaviours[i];
            if (b->isStarted && b->hasFrameStep && Runs(b)) {
                b->OnFrame();
            }
        }
        auto& animators = m_scene.m_animators;
        for (std::size_t i = 0; i < animators.size(); ++i) {
            Animator* a = animators[i];
            if (Runs(a) && a->enabled) {
                a->Advance(a->updateMode == Animator::UpdateMode::UnscaledTime ? time.UnscaledDeltaTime()
                                                                               : time.DeltaTime());
            }
        }
        auto& routines = m_scene.m_routines;
        for (std::size_t i = 0; i < routines.size(); ++i) {
            // A routine whose owner is inactive is skipped, not stopped: it stays listed and goes
            // on from where it was once the owner runs again.
            if (routines[i].isStopped || !Runs(routines[i].owner)) {
                continue;
            }
            Routine* routine = routines[i].routine.get(); // stays put if the list grows meanwhile
            if (!routine->Step(time)) {
                routines[i].isStopped = true;
            }
        }
        std::erase_if(routines, [](const Scene::RoutineEntry& e) { return e.isStopped; });
        ProgressLoads();
    }
    if (!m_sRequestedScene.empty()) {
        const std::string name = std::move(m_sRequestedScene);
        // Emptied before the switch, so that a LoadScene call made by the builder, which runs
        // under a guard, is kept for the end of the next frame.
        m_sRequestedScene.clear();
        SwitchScene(name);
        for (auto& load : m_loads) {
            if (load->m_sSceneName == name && load->m_fProgress >= 0.9f && load->allowSceneActivation) {
                load->m_fProgress = 1.0f;
                load->isDone = true;
            }
        }
        std::erase_if(m_loads, [](const auto& load) { return load->isDone; });
    }
}

void SceneRunner::ProgressLoads() {
    for (auto& load : m_loads) {
        if (load->m_fProgress < 0.9f) {
            // With LOAD_FRAMES at 3, progress goes 0.3, 0.6, 0.9 over three calls, and the fourth
            // makes the request if activation is allowed.
            load->m_fProgress = std::min(0.9f, load->m_fProgress + 0.9f / LOAD_FRAMES);
        } else if (load->allowSceneActivation && m_sRequestedScene.empty()) {
            m_sRequestedScene = load->m_sSceneName;
        }
    }
}

void SceneRunner::NotifyPause(bool paused) {
    Scene::WalkGuard guard(m_scene);
    auto& behaviours = m_scene.m_behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        // Unlike Runs, this lets inactive owners through, so a behaviour on a hidden object hears
        // of the pause too.
        if (behaviours[i]->IsAwake() && !behaviours[i]->Owner().IsDestroyed()) {
            behaviours[i]->OnPause(paused);
        }
    }
}

void SceneRunner::NotifyQuit() {
    Scene::WalkGuard guard(m_scene);
    auto& behaviours = m_scene.m_behaviours;
    for (std::size_t i = 0; i < behaviours.size(); ++i) {
        if (behaviours[i]->IsAwake() && !behaviours[i]->Owner().IsDestroyed()) {
            behaviours[i]->OnQuit();
        }
    }
}

} // namespace platform
