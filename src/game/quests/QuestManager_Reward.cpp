/*
 * Pays for a finished quest and steers the animations that follow. A tap passes the guards in
 * OnClickQuestBtn and reaches TakeReward, which changes the record; SetEmableEnd then starts the
 * number's count-up and SetEmbleNumberEnd ends the show. m_iRewardSlot and isCountingUp record how
 * far the show has come, so a call that does not fit the stage is ignored. The normal end, a pause
 * and a quit all meet in FinishRewardShow, which frees the board.
 */
#include "game/quests/QuestManager.h"

#include <algorithm>
#include <string>

#include "game/data/GameDataManager.h"
#include "game/labs/LabManager.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestRewards.h"
#include "game/shell/SoundManager.h"
#include "game/shell/TipManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

namespace {

constexpr int SOUND_REWARD = 16;
constexpr int TIP_QUEST_COMPLETE = 78;
constexpr int TIP_REFINERY = 76;
constexpr int ALARM_REFINERY = 97;
constexpr int HISTORY_QUEST = 15;
constexpr int ACHIEVEMENT_QUESTS = 2;

} // namespace

int QuestManager::GetLabOpenTextIdx(int idx) {
    return QuestRewards::LabOpenTextIdx(idx);
}

bool QuestManager::IsTouchBlocked() const {
    return panel_not_touch && panel_not_touch->ActiveSelf();
}

// The slot must lie within both the shown quests and the row widgets, since both lists are
// subscripted with it, hence the smaller of the two sizes.
void QuestManager::OnClickQuestBtn(int idx) {
    // A tap comes from a row of the board, which shows one slot.
    if (idx < 0 || idx >= static_cast<int>(std::min(m_iShowQuestIdx.size(), questGrp.size())) ||
        IsTouchBlocked()) {
        return;
    }
    const int q = m_iShowQuestIdx[size_t(idx)];
    if (StatusOf(q) != QUEST_COMPLETE) {
        return;
    }
    // The board may be a frame old: the condition is checked again before anything is paid.
    CheckQuestComplete(q);
    if (StatusOf(q) != QUEST_COMPLETE) {
        SetQuestInfo();
        return;
    }
    GameManager& gm = *GameManager::instance;
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(SOUND_REWARD);
    }
    // The last quest opens the ending panel and leaves before TakeReward, so nothing is paid and
    // no reward show starts for it.
    if (q == m_iLastQuestIdx) {
        if (panel_not_touch) {
            panel_not_touch->SetActive(false);
        }
        gm.Panel_Ending->SetActive(true);
        if (SoundManager::instance) {
            SoundManager::instance->SetEnd();
        }
        GameDataManager::instance->Save();
        return;
    }
    if (questGrp[size_t(idx)].animEmblem) {
        questGrp[size_t(idx)].animEmblem->SetInteger("state", 1);
    }
    // From here a second tap is turned away by IsTouchBlocked until FinishRewardShow takes the
    // panel down.
    if (panel_not_touch) {
        panel_not_touch->SetActive(true);
    }
    // Names the row whose animation end SetEmableEnd will accept and whose emblem FinishRewardShow
    // hides.
    m_iRewardSlot = idx;
    TakeReward(q);
}

// Everything the reward changes happens here, at the tap, and is saved at once: the
// animations that follow only show it, so a pause or quit while they play loses nothing
// and pays nothing twice.
void QuestManager::TakeReward(int questIdx) {
    GameData& data = Data();
    GameManager& gm = *GameManager::instance;
    const QuestTable::Row& row = xmlTextQuestData.Get(questIdx);
    // PayDelivery does not test the holdings itself; it relies on the condition having been
    // checked again just before this call. Cargo is taken from the planet the player is on now.
    QuestRewards::PayDelivery(data, row.kind, row.param, row.targetValue, gm.GetNowPlanet());
    // Must come before the two counts below, which both go through the quest states and would
    // otherwise miss this quest.
    data.arQuestState[size_t(questIdx)].state[2] = QUEST_COMPLETE_END;
    switch (row.rewardKind) {
    case QuestTable::REWARD_REFINERY:
        data.m_iStarRefineryState = QuestRewards::OpenedRefineryState(data.m_iStarRefineryState);
        if (starRerineryBtn) {
            starRerineryBtn->SetActive(true);
        }
        // Only state 1, opened but not yet visited, shows the mark. A closed refinery at 0 becomes
        // 1 and gets it; one already at 2 stays at 2 and does not.
        if (starRerineryMark) {
            starRerineryMark->SetActive(data.m_iStarRefineryState == 1);
        }
        gm.ShowAlarm(ALARM_REFINERY);
        if (TipManager::instance) {
            TipManager::instance->SetEventTip(TIP_REFINERY);
        }
        break;
    case QuestTable::REWARD_LAB: {
        // The row keeps every reward value as a double; for a lab reward it was read as an
        // integer, so the cast gives back the exact lab index.
        const int lab = static_cast<int>(row.rewardValue);
        GameDataManager& owner = *GameDataManager::instance;
        owner.SetLabState(lab, QuestRewards::OpenedLabState(owner.GetLabState(lab)));
        gm.ShowAlarm(GetLabOpenTextIdx(lab));
        break;
    }
    case QuestTable::REWARD_GOLD:
        gm.ShowAlarm11(row.rewardValue);
        break;
    default:
        break;
    }
    // An entry of -1 means that the platform has confirmed the achievement. Counting again would
    // overwrite that mark and report it anew.
    if (data.m_iAchievement[ACHIEVEMENT_QUESTS] >= 0) {
        CheckQuestCntAchievement();
    }
    // The count goes up with the reward, so that the log entry, which names the label's
    // count, counts this quest too.
    if (textCompleteCount) {
        textCompleteCount->SetText(std::to_string(QuestBoard::Choose(data.arQuestState).finished));
    }
    if (LabManager::instance) {
        LabManager::instance->AddHistory(HISTORY_QUEST, -1, -1);
    }
    GameDataManager::instance->Save();
}

// Called with the row whose emblem animation has ended. Once the show has been cut short,
// m_iRewardSlot is EMPTY_SLOT, so an end that arrives late no longer matches and starts no
// count-up.
void QuestManager::SetEmableEnd(int idx) {
    if (idx != m_iRewardSlot) {
        return;
    }
    if (animEmblemNumber) {
        animEmblemNumber->SetTrigger("countUp");
    }
    isCountingUp = true;
    if (questGrp[size_t(idx)].animEmblem) {
        questGrp[size_t(idx)].animEmblem->Owner().SetActive(false);
    }
    arRowShown[size_t(idx)] = {};
    if (TipManager::instance) {
        TipManager::instance->SetEventTipOFF(TIP_QUEST_COMPLETE);
    }
}

void QuestManager::SetEmbleNumberEnd() {
    // Ignores an end of the number animation that does not belong to a running count-up, such as
    // one arriving after the show was finished early.
    if (!isCountingUp) {
        return;
    }
    FinishRewardShow();
}

// Ends the show from either stage, so it repeats the emblem hiding that SetEmableEnd may already
// have done. With no reward being shown it returns at once, which lets pause, quit and the closing
// popup call it at any time.
void QuestManager::FinishRewardShow() {
    if (m_iRewardSlot == EMPTY_SLOT || !GameDataManager::instance) {
        return;
    }
    if (QuestGrp& r = questGrp[size_t(m_iRewardSlot)]; r.animEmblem) {
        r.animEmblem->Owner().SetActive(false);
    }
    if (animEmblemNumber) {
        // A count-up that was requested but has not started yet must not play after the show is
        // over.
        animEmblemNumber->ResetTrigger("countUp");
    }
    arRowShown[size_t(m_iRewardSlot)] = {};
    // From here a second call returns at the top. A slot left set would keep accepting animation
    // ends for a reward already finished.
    m_iRewardSlot = EMPTY_SLOT;
    isCountingUp = false;
    if (panel_not_touch) {
        panel_not_touch->SetActive(false);
    }
    SetQuestInfo();
    CheckQuestCompleteCnt();
}

void QuestManager::OnPause(bool paused) {
    if (paused) {
        // Only going into the pause ends the show; coming back needs nothing, since the reward was
        // saved at the tap.
        FinishRewardShow();
    }
}

void QuestManager::OnQuit() {
    FinishRewardShow();
}
