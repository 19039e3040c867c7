/*
 * Runs a small state machine, one state per frame call: Charge until 100 percent, SetUpBurst for a
 * single frame, Burst until the picture has faded, then deactivation. OnEnable resets all of it,
 * so the same panel can be shown again for the next purchase. Both clocks add up scaled frame
 * time, and reduced motion changes only what is drawn, never the state changes.
 */
#include "game/shell/UpgradeEffect.h"
#include "game/world/GameManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

bool UpgradeEffect::IsStill() const {
    return Owner().GetScene().isReducedMotion;
}

void UpgradeEffect::OnEnable() {
    platform::SceneObject& frontObject = front->Owner();
    // The previous run left the picture turned and swollen, and with reduced motion also disabled.
    frontObject.localRotation = 0.0f;
    frontObject.localScale = {1.0f, 1.0f, 1.0f};
    front->enabled = true;
    back->Owner().SetActive(true);
    text_per->Owner().SetActive(true);
    text_per->SetText("0");
    m_fPer = 0.0f;
    backCZ.a = 0.0f;
    backCA.a = 1.0f;
    back->color = backCZ;
    front->color = backCA;
    m_iState = CHARGING;
    m_fTime = 0.0f;
    m_fTime2 = 0.0f;
    rot = {};
}

void UpgradeEffect::OnFrame() {
    const float deltaTime = GetServices().time->DeltaTime();
    switch (m_iState) {
    case CHARGING:
        Charge(deltaTime);
        break;
    case BURST_SETUP:
        SetUpBurst();
        break;
    case BURST:
        Burst(deltaTime);
        break;
    default:
        Owner().SetActive(false);
        break;
    }
}

void UpgradeEffect::Charge(float deltaTime) {
    m_fTime += deltaTime * CHARGE_SPEED;
    // The charge takes 1 / 1.5, about 0.67 seconds. After 0.5 seconds m_fTime is 0.75, which gives
    // "75%" and a rotation of -270 degrees.
    m_fPer = m_fTime * 100.0f;
    if (m_fPer >= 100.0f) {
        m_fPer = 100.0f;
        m_iState = BURST_SETUP;
    }
    rot.z = m_fTime * -360.0f;
    if (!IsStill()) {
        front->Owner().localRotation = rot.z;
    }
    backCZ.a = m_fTime;
    back->color = backCZ;
    sb = std::to_string(static_cast<int>(m_fPer));
    sb += '%';
    text_per->SetText(sb);
}

void UpgradeEffect::SetUpBurst() {
    // Charge left m_fTime at 1 or more, which would start the swell at full scale.
    m_fTime = 0.0f;
    m_fTime2 = 0.0f;
    m_fScale = 1.0f;
    backCZ.a = 0.0f;
    back->color = backCZ;
    back->Owner().SetActive(false);
    text_per->Owner().SetActive(false);
    // Held still, the picture is put away instead of flashing out.
    front->enabled = !IsStill();
    m_iState = BURST;
}

void UpgradeEffect::Burst(float deltaTime) {
    m_fTime += deltaTime * SWELL_SPEED;
    m_fTime2 += deltaTime * FADE_SPEED;
    // Scale 2 is reached at m_fTime 0.5 and full transparency at m_fTime2 1, both 0.2 seconds into
    // the burst.
    m_fScale = std::min(m_fTime * 2.0f + 1.0f, MAX_SCALE);
    if (!IsStill()) {
        front->Owner().localScale = {m_fScale, m_fScale, 1.0f};
    }
    backCA.a = 1.0f - m_fTime2;
    // The exact float comparison works because std::min returns MAX_SCALE itself once the limit is
    // reached.
    if (m_fScale == MAX_SCALE && backCA.a <= 0.0f) {
        backCA.a = 0.0f;
        // Leaving BURST here means the purchase is applied once per run.
        m_iState = DONE;
        if (GameManager::instance) {
            GameManager::instance->BuyUpgradeApply();
        }
    }
    front->color = backCA;
}
