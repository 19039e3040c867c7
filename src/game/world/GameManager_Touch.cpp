/*
 * Turns mouse clicks and touches into taps on the world. CheckTouchEff does nothing while a popup,
 * alarm or quest block is up; otherwise it reads the mouse in the editor and touches elsewhere,
 * and hands each new press to ShowTouchEff. That tries the scene's objects first and falls back to
 * a touch effect.
 */
#include "game/world/GameManager.h"
#include "platform/core/InputState.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Camera.h"
#include "platform/scene/HitTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace {
constexpr const char* TOUCH_BUTTON = "Button_TouchScreen";

platform::Vector3 ToWorld(const platform::Scene& scene, const platform::Vector2& canvas) {
    const platform::Camera* camera = scene.MainCamera();
    // Without a main camera the canvas coordinates serve as world coordinates unchanged.
    return camera ? camera->CanvasToWorld(canvas, 1.0f) : platform::Vector3{canvas.x, canvas.y, 0.0f};
}
} // namespace

void GameManager::CheckTouchEff() {
    if (exitPopup->ActiveSelf() || reviewPopup->ActiveSelf() || m_fAlarmTime > 0 || IsQuestTouchBlocked() ||
        panel_Popup->ActiveSelf()) {
        return;
    }
    const platform::Services& services = GetServices();
    const platform::InputState& input = *services.input;
    const platform::Scene& scene = Owner().GetScene();
    if (services.system->platform == platform::PlatformKind::Editor) {
        if (input.GetMouseButtonDown(0)) {
            ShowTouchEff(ToWorld(scene, input.MousePosition()));
        }
        if (IsOneSkillTouch()) {
            ShowTouchEff(ToWorld(scene, input.MousePosition()));
            TouchScreenGetMinerals();
        }
        return;
    }
    for (const platform::Touch& touch : input.Touches()) {
        if (touch.phase == platform::TouchPhase::Began) {
            ShowTouchEff(ToWorld(scene, touch.position));
        }
    }
    // Not tied to Began, so it repeats on each call while a finger is down. The count check keeps
    // front() off an empty list.
    if (IsOneSkillTouch() && input.TouchCount() > 0) {
        ShowTouchEff(ToWorld(scene, input.Touches().front().position));
        TouchScreenGetMinerals();
    }
}

void GameManager::ShowTouchEff(const platform::Vector3& worldPos) {
    const platform::Scene& scene = Owner().GetScene();
    if (const platform::SceneObject* hit = platform::HitTest::OverlapPoint(scene, {worldPos.x, worldPos.y})) {
        if (hit->Name() == "UFO") {
            SetTouchUFODie();
        } else if (hit->Name() == "hero") {
            SetHeroTouch();
        }
        // Whatever was hit ends the tap, even an object with neither name.
        return;
    }
    const platform::SceneObject* selected = scene.SelectedControl();
    if (!selected || selected->Name() != TOUCH_BUTTON || trfTouchEff.empty()) {
        return;
    }
    // The effects are used in rotation, so quick taps overlap: with three, the index runs 0, 1, 2,
    // 0. Switching one off and on restarts it if it is still showing.
    platform::SceneObject* effect = trfTouchEff[m_iTouchIdx];
    effect->SetPosition(worldPos);
    effect->SetActive(false);
    effect->SetActive(true);
    m_iTouchIdx = (m_iTouchIdx + 1) % static_cast<int>(trfTouchEff.size());
    Effect(11);
}
