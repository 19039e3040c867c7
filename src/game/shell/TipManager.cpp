/*
 * Rotates gameplay tips on a countdown and lets an event tip take over the same label.
 * OnFirstFrame sets up the range from the saved count, and OnFrame runs the countdown, which calls
 * ChangTip when it expires. While isEventTip is set the countdown stands still, and SetEventTipOFF
 * brings back the gameplay tip at m_iTipIdx.
 */
#include "game/shell/TipManager.h"

#include <algorithm>

#include "game/data/GameDataManager.h"
#include "game/data/TextManager.h"
#include "game/shell/SoundManager.h"
#include "platform/core/FrameTime.h"
#include "platform/core/Services.h"

TipManager* TipManager::instance = nullptr;

void TipManager::CheckStartTipIdx() {
    const int max = GameDataManager::instance->gameData.m_iTipMaxIdx;
    // A saved count of 45 starts at tip 15, while counts up to 30 start at 0.
    m_iTipIdx = std::max(max - 30, 0);
    m_iTipIdxMax = max;
    ShowGameplayTip();
    isEventTip = false;
    m_fTipTime = m_fTipTimeMax;
}

void TipManager::CheckTipTime() {
    if (m_fTipTime <= 0.0f || isEventTip) {
        return;
    }
    m_fTipTime -= GetServices().time->DeltaTime();
    if (m_fTipTime <= 0.0f) {
        ChangTip();
    }
}

bool TipManager::HasTurnOff(int eventTipIdx) {
    return (eventTipIdx >= 70 && eventTipIdx <= 75) || eventTipIdx == 78 || eventTipIdx == 80 ||
           (eventTipIdx >= 142 && eventTipIdx <= 144);
}

void TipManager::ChangTip() {
    if (isEventTip) {
        // Event tips without a turn-off stay in the bar until other code ends or replaces them.
        if (HasTurnOff(m_iEventTipIdx)) {
            SetEventTipOFF(m_iEventTipIdx);
        }
        return;
    }
    m_iTipIdx += 1;
    if (m_iTipIdx >= m_iTipIdxMax) {
        // Past the end the rotation returns to a recent tip: a count of 12 restarts at 0, 20 at 5
        // and 45 at 15.
        if (m_iTipIdxMax < 15) {
            m_iTipIdx = 0;
        } else if (m_iTipIdxMax < 30) {
            m_iTipIdx = m_iTipIdxMax - 15;
        } else {
            m_iTipIdx = m_iTipIdxMax - 30;
        }
    }
    ShowGameplayTip();
    m_fTipTime = m_fTipTimeMax;
}

void TipManager::AddTipMaxIdx() {
    int& max = GameDataManager::instance->gameData.m_iTipMaxIdx;
    // The cap can shorten the last step: 99 becomes 100, not 102.
    max = std::min(max + TIPS_PER_UPGRADE, MAX_TIPS);
    m_iTipIdxMax = max;
}

void TipManager::SetEventTip(int idx) {
    if (idx == QUEST_TIP && m_iEventTipIdx != QUEST_TIP && SoundManager::instance) {
        SoundManager::instance->PlayEffect(QUEST_SOUND);
    }
    m_iEventTipIdx = idx;
    isEventTip = true;
    ShowTip(idx, YELLOW);
}

void TipManager::SetEventTipOFF(int idx) {
    if (isEventTip && idx == m_iEventTipIdx) {
        SetEventTipOFF();
    }
}

void TipManager::SetEventTipOFF() {
    if (!isEventTip) {
        return;
    }
    isEventTip = false;
    // The countdown was only paused, so the returning tip keeps the seconds it had left.
    ShowGameplayTip();
}

void TipManager::ShowTip(int textIdx, const platform::Color& color) {
    textTip->SetText(TextManager::instance->GetTextValue(textIdx));
    textTip->SetColor(color);
}
