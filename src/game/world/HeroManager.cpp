/*
 * Moves a figure back and forth between x = -7.5 and 7.5. OnEnable restarts the walk at a random
 * edge, facing inward, and OnFrame moves it only in STATE_WALK. Face sets isLeft and the mirrored
 * scale together, so the step and the picture agree.
 */
#include "game/world/HeroManager.h"

#include "platform/core/FrameTime.h"
#include "platform/core/Random.h"
#include "platform/core/Services.h"
#include "platform/scene/SceneObject.h"

void HeroManager::OnEnable() {
    if (!trf) {
        trf = &Owner();
    }
    m_iState = STATE_WALK;
    if (GetServices().random->RangeInt(0, 2) == 1) {
        trf->localPosition = mBaseLeftPos;
        Face(false);
    } else {
        trf->localPosition = mBaseRightPos;
        Face(true);
    }
    ChangeY();
}

void HeroManager::OnFrame() {
    if (m_iState != STATE_WALK) {
        return;
    }
    mPos = trf->localPosition;
    const float step = speed * GetServices().time->DeltaTime();
    mPos.x += isLeft ? -step : step;
    trf->localPosition = mPos;
    // The direction is tested too, so a figure still beyond the edge after turning does not turn
    // again.
    if (isLeft && mPos.x < -EDGE_X) {
        Face(false);
        ChangeY();
    } else if (!isLeft && mPos.x > EDGE_X) {
        Face(true);
        ChangeY();
    }
}

void HeroManager::ChangeDir() {
    Face(!isLeft);
}

void HeroManager::ChangeY() {
    mPos = trf->localPosition;
    mPos.y = GetServices().random->RangeFloat(MIN_Y, MAX_Y);
    trf->localPosition = mPos;
}

void HeroManager::Face(bool left) {
    isLeft = left;
    trf->localScale = left ? mLeft : mRight;
}
