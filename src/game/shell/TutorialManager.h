#pragma once

#include <vector>

#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
}

// Leads a new player through the first actions: one guidance panel per step 0..13;
// step 14 finishes the tutorial for good and is the only step that saves.
class TutorialManager : public platform::Behaviour {
public:
    static constexpr int STEP_PANELS = 14;
    static constexpr int STEP_BLOCKED = 8;
    static constexpr int STEP_END = 14;
    static constexpr float STEP8_CARGO = 50.0f;

    static TutorialManager* instance;

    std::vector<platform::SceneObject*> tutorialStep;
    platform::SceneObject* notTouchStep8 = nullptr;
    int m_iStep = 0;

    // Makes `kind` the current step; ignored once the tutorial is finished.
    void SetStep(int kind);
    int GetStep() const { return m_iStep; }
    // The step 8 panel's button: the panel goes, the blocker stays.
    void OnClickTutorial8();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    static bool IsFinished();
    void HidePanels();
};
