/*
 * Copies the stored reduced-motion choice to the scene's flag and the check mark, at creation, on
 * the first frame and after each toggle.
 */
#include "app/ReducedMotionSetting.h"

#include "game/shell/SoundManager.h"
#include "platform/core/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/SettingsStore.h"

bool ReducedMotionSetting::IsOn() const {
    return GetServices().settings->GetString(KEY) == ON;
}

void ReducedMotionSetting::Toggle() {
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(0);
    }
    // IsOn() is read before the store is written, and Apply() then reads the new value back.
    GetServices().settings->SetString(KEY, IsOn() ? OFF : ON);
    Apply();
}

void ReducedMotionSetting::OnCreate() {
    // Before any clip or effect runs its first frame.
    Apply();
}

void ReducedMotionSetting::OnFirstFrame() {
    Apply();
}

void ReducedMotionSetting::Apply() {
    const bool isOn = IsOn();
    Owner().GetScene().isReducedMotion = isOn;
    // The check mark is optional; the scene's flag is set even without it.
    if (checkMark != nullptr) {
        checkMark->SetActive(isOn);
    }
}
