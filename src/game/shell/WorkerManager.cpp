/*
 * Moves one worker round a loop with a small state machine that takes at most one state change per
 * frame. Init enters it at WAITING; after that the states run SETTING_OUT, WALKING_OUT,
 * WALKING_BACK and back to SETTING_OUT, so the delay is not repeated until the next Init.
 */
#include "game/shell/WorkerManager.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"

void WorkerManager::Init() {
    // SetSorting below moves trf, so it has to be set by then.
    if (!trf) {
        trf = &Owner();
    }
    m_iState = WAITING;
    anim->SetInteger("state", 0);
    SetSorting(soringLayerName1);
    fTempTime = 0.0f;
}

void WorkerManager::SetSorting(const std::string& name) {
    trf->localPosition = pos[0]->localPosition;
    for (platform::SpriteRenderer* renderer : sr) {
        renderer->sortingLayerName = name;
    }
}

void WorkerManager::OnFrame() {
    const float deltaTime = GetServices().time->DeltaTime();
    switch (m_iState) {
    case WAITING:
        fTempTime += deltaTime;
        if (fTempTime >= delayTime) {
            fTempTime = 0.0f;
            m_iState = SETTING_OUT;
        }
        break;
    case SETTING_OUT:
        anim->SetInteger("state", 0);
        SetSorting(soringLayerName1);
        m_iState = WALKING_OUT;
        break;
    case WALKING_OUT:
        if (WalkToward(*pos[1], deltaTime, true)) {
            m_iState = WALKING_BACK;
            anim->SetInteger("state", 1);
            SetSorting(soringLayerName2);
            // SetSorting has just put the worker back at the start point, so the turning point
            // must be restored after it.
            trf->localPosition = pos[1]->localPosition;
        }
        break;
    default:
        if (WalkToward(*pos[2], deltaTime, false)) {
            m_iState = SETTING_OUT;
            trf->localPosition = pos[0]->localPosition;
        }
        break;
    }
}

bool WorkerManager::WalkToward(const platform::SceneObject& target, float deltaTime, bool isLeftward) {
    mPos = target.localPosition - trf->localPosition;
    // The step may overshoot, so arrival is judged by x alone and the caller then snaps the
    // position. Walking left to x = -3, a step from -2.9 to -3.1 counts as arrived.
    trf->localPosition = trf->localPosition + mPos.Normalized() * (speed * m_fDelaySpeed * deltaTime);
    const float x = trf->localPosition.x;
    return isLeftward ? x <= target.localPosition.x : x >= target.localPosition.x;
}
