#pragma once

#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Text.h"

// The tip bar: gameplay tips in white, one every rotation period, over the most recently
// unlocked ones; an event tip in yellow pauses the rotation until it is turned off.
class TipManager : public platform::Behaviour {
public:
    static TipManager* instance;

    // Gameplay tip n is text FIRST_TIP_TEXT + n.
    static constexpr int FIRST_TIP_TEXT = 1101;
    static constexpr int MAX_TIPS = 100;
    static constexpr int TIPS_PER_UPGRADE = 3;
    static constexpr int QUEST_TIP = 78;
    static constexpr int QUEST_SOUND = 21;
    static constexpr platform::Color WHITE{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr platform::Color YELLOW{1.0f, 0.92f, 0.016f, 1.0f};

    platform::Text* textTip = nullptr;
    float m_fTipTime = 0.0f;
    float m_fTipTimeMax = 20.0f;
    // The gameplay tip shown, or the one to return to after an event tip.
    int m_iTipIdx = 0;
    int m_iTipIdxMax = 0;
    bool isEventTip = false;
    // Kept after the event tip is turned off.
    int m_iEventTipIdx = 0;

    void OnCreate() override { RegisterInstance(instance); }
    void OnFirstFrame() override { CheckStartTipIdx(); }
    void OnFrame() override { CheckTipTime(); }

    // Starts the rotation 30 tips below the saved count.
    void CheckStartTipIdx();
    void CheckTipTime();
    // The next gameplay tip, or the dismissal of an event tip that has a turn-off.
    void ChangTip();
    // Unlocks three more tips, up to 100.
    void AddTipMaxIdx();
    void SetEventTip(int idx);
    // Only when `idx` is the event tip in the bar.
    void SetEventTipOFF(int idx);
    // Whatever event tip is in the bar.
    void SetEventTipOFF();
    void ShowQuestCompleteTip() { SetEventTip(QUEST_TIP); }
    void ShowQuestTipOFF() { SetEventTipOFF(QUEST_TIP); }

private:
    void ShowTip(int textIdx, const platform::Color& color);
    void ShowGameplayTip() { ShowTip(FIRST_TIP_TEXT + m_iTipIdx, WHITE); }
    static bool HasTurnOff(int eventTipIdx);
};
