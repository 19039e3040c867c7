#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/core/Vector3.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/SpriteRenderer.h"

// A factory worker: waits once, then walks from its start point to the turning point and
// on to the end point, jumps back to the start and walks again, at its speed times the
// game's worker speed factor.
class WorkerManager : public platform::Behaviour {
public:
    static constexpr int WAITING = 0;
    static constexpr int SETTING_OUT = 1;
    static constexpr int WALKING_OUT = 2;
    static constexpr int WALKING_BACK = 3;

    // "state" 0 on the way out, 1 on the way back.
    platform::Animator* anim = nullptr;
    // Start, turning and end points; siblings of the worker.
    std::array<platform::SceneObject*, 3> pos{};
    platform::SceneObject* trf = nullptr;
    platform::Vector3 mPos;
    float speed = 1.0f;
    float delayTime = 0.0f;
    float fTempTime = 0.0f;
    std::vector<platform::SpriteRenderer*> sr;
    std::string soringLayerName1 = "Worker0";
    std::string soringLayerName2 = "Worker6";
    float m_fDelaySpeed = 1.0f;
    int m_iState = WAITING;

    void OnFrame() override;

    // Restarts the walk with its first wait.
    void Init();
    // Back to the start point, every picture on drawing layer `name`.
    void SetSorting(const std::string& name);
    void SetDelaySpeed(float spd) { m_fDelaySpeed = spd; }

protected:
    void OnEnable() override { Init(); }

private:
    // Moves toward `target`; true once the worker's x has passed it in the walking direction.
    bool WalkToward(const platform::SceneObject& target, float deltaTime, bool isLeftward);
};
