/*
 * Treats a sudden change in the device's acceleration as a shake and runs the actions whose
 * settings are on. Each sample is compared with mOldTilt, the last one that differed, and
 * m_fTiltTilt counts down the pause between shakes.
 */
#include <algorithm>
#include <cmath>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"

namespace {
constexpr float SHAKE_JUMP = 0.5f;
constexpr float SHAKE_COOL_DOWN = 0.5f;
} // namespace

void GameManager::CheckTilt() {
    if (m_fTiltTilt > 0) {
        m_fTiltTilt = std::max(0.0f, m_fTiltTilt - DeltaTime());
    }
    mCurTilt = GetServices().input->Acceleration();
    if (mCurTilt.ApproximatelyEquals(mOldTilt)) {
        return;
    }
    m_fTiltX = std::fabs(mOldTilt.x - mCurTilt.x);
    m_fTiltY = std::fabs(mOldTilt.y - mCurTilt.y);
    // The axes are tested separately: x going from 0.1 to 0.7 counts, 0.3 on both does not.
    if (m_fTiltTilt == 0 && (m_fTiltX >= SHAKE_JUMP || m_fTiltY >= SHAKE_JUMP)) {
        m_fTiltTilt = SHAKE_COOL_DOWN;
        if (IsSettingOn(SETTING_BOMUL)) {
            CheckTouchCubeEvent();
        }
        if (IsSettingOn(SETTING_SELL) && GameDataManager::instance->GetMineralTotalCnt1(m_iNowPlanet) > 0) {
            SellingMineral();
            QuestState(35);
        }
        if (IsSettingOn(SETTING_EVENT)) {
            SetTouchRepair();
            SetTouchUFODie();
            SetHeroTouch();
            TouchScreenGetMinerals();
            QuestState(33);
        }
    }
    // Kept up during the cooldown too, so movement made then is not counted afterwards.
    mOldTilt = mCurTilt;
}
