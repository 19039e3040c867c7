#pragma once

#include "platform/core/Vector3.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class Animator;
class SceneObject;
} // namespace platform

// The hero event's figure: walks from one edge to the other and back at a random height
// while it can be tapped, then plays its leaving clip.
class HeroManager : public platform::Behaviour {
public:
    static constexpr int STATE_WALK = 0;
    static constexpr int STATE_LEAVE = 1;
    static constexpr float EDGE_X = 7.5f;
    static constexpr float MIN_Y = -2.57f;
    static constexpr float MAX_Y = 1.26f;

    platform::Animator* animHero = nullptr;
    float speed = 1.5f;
    bool isLeft = false;
    platform::Vector3 mPos;
    platform::Vector3 mRight{1.0f, 1.0f, 1.0f};
    platform::Vector3 mLeft{-1.0f, 1.0f, 1.0f};
    platform::Vector3 mBaseLeftPos{-EDGE_X, 0.0f, 0.0f};
    platform::Vector3 mBaseRightPos{EDGE_X, 0.0f, 0.0f};
    platform::SceneObject* trf = nullptr;
    int m_iState = STATE_WALK;

    int GetState() const { return m_iState; }
    void SetState(int state) { m_iState = state; }
    // Turns round without a new height.
    void ChangeDir();
    // A new random height, keeping x.
    void ChangeY();

protected:
    void OnEnable() override;
    void OnFrame() override;

private:
    void Face(bool left);
};
