/*
 * Keeps the quest board on screen in step with the quest record. OnCreate loads the quest table,
 * OnFirstFrame makes the first draw, and SetQuestInfo chooses the quests, stores them in
 * m_iShowQuestIdx and redraws the rows. The mark and tip checks walk that stored list but read
 * each status afresh from the record, so they notice status changes between rebuilds, though only
 * for the quests chosen last.
 */
#include "game/quests/QuestManager.h"

#include <string>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestBoard.h"
#include "game/shell/TipManager.h"
#include "game/world/GameManager.h"
#include "platform/core/Services.h"
#include "platform/core/SystemInfo.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/ScrollContent.h"
#include "platform/scene/Text.h"

QuestManager* QuestManager::instance = nullptr;

namespace {

constexpr int TIP_QUEST_COMPLETE = 78;

void Show(platform::SceneObject* object, bool isOn) {
    if (object) {
        object->SetActive(isOn);
    }
}

} // namespace

// GameDataManager must already exist; the board and status methods reach the record through here.
GameData& QuestManager::Data() const {
    return GameDataManager::instance->gameData;
}

// The range test lets callers pass slot contents straight in, since EMPTY_SLOT is -1 and comes
// back as status -1.
int QuestManager::StatusOf(int questIdx) const {
    const std::vector<GameDataQuestState>& quests = Data().arQuestState;
    return questIdx >= 0 && questIdx < static_cast<int>(quests.size()) ? QuestStatus(quests[size_t(questIdx)])
                                                                       : -1;
}

void QuestManager::OnCreate() {
    RegisterInstance(instance);
    // Start-up validation has already reported a broken table; an unreadable one stays empty.
    std::string error;
    xmlTextQuestData.Load(textQuestData, error);
}

void QuestManager::OnFirstFrame() {
    SetQuestReardImage(GetServices().system->language == "Korean" ? 0 : 1);
    SetQuestInfo();
    switch (Data().m_iStarRefineryState) {
    case 0:
        Show(starRerineryBtn, false);
        Show(starRerineryMark, false);
        break;
    case 1:
        Show(starRerineryBtn, true);
        Show(starRerineryMark, true);
        break;
    case 2:
        Show(starRerineryBtn, true);
        Show(starRerineryMark, false);
        break;
    // Any other state leaves the button and its mark as they are.
    default:
        break;
    }
}

void QuestManager::SetQuestInfo() {
    const QuestBoard board = QuestBoard::Choose(Data().arQuestState);
    m_iShowQuestIdx.assign(board.slots.begin(), board.slots.end());
    // Choose fills slots from 0 without gaps, so the slots skipped here are the ones at the end.
    // With three quests remaining, slots 0 to 2 are drawn and rows 3 to 9 are hidden below.
    for (int slot = 0; slot < SLOT_CNT; ++slot) {
        const int quest = board.slots[size_t(slot)];
        if (quest != QuestBoard::EMPTY_SLOT) {
            const GameDataQuestState& entry = Data().arQuestState[size_t(quest)];
            SetQuestGrp(slot, quest, QuestProgress(entry), QuestStatus(entry) == QUEST_COMPLETE);
        }
    }
    Show(questMark, board.waiting >= 1);
    if (textCompleteCount) {
        textCompleteCount->SetText(std::to_string(board.finished));
    }
    const int rows = board.ShownRows();
    for (size_t i = 0; i < questContentList.size(); ++i) {
        Show(questContentList[i], static_cast<int>(i) < rows);
    }
    if (rTrf) {
        // The height is written before the scroll component is asked to fit. Three rows need 3 x
        // 111.49 = 334.47, which is raised to 542; five rows give 557.45.
        rTrf->size.y = board.ContentHeight();
        if (auto* scroll = rTrf->GetComponent<platform::ScrollContent>()) {
            scroll->FitToOwner();
        }
    }
}

// Gives the mark the same meaning as board.waiting in SetQuestInfo, but without choosing quests
// again or redrawing rows.
void QuestManager::CheckQuestMakr() {
    bool isWaiting = false;
    for (const int quest : m_iShowQuestIdx) {
        isWaiting = isWaiting || StatusOf(quest) == QUEST_COMPLETE;
    }
    Show(questMark, isWaiting);
}

// Only zero or non-zero matters. This is where the tip is switched off; ShowQuestTip only switches
// it on.
void QuestManager::CheckQuestCompleteCnt() {
    int cnt = 0;
    for (const int quest : m_iShowQuestIdx) {
        cnt += StatusOf(quest) == QUEST_COMPLETE ? 1 : 0;
    }
    if (TipManager::instance) {
        if (cnt == 0) {
            TipManager::instance->SetEventTipOFF(TIP_QUEST_COMPLETE);
        } else {
            TipManager::instance->SetEventTip(TIP_QUEST_COMPLETE);
        }
    }
}

bool QuestManager::IsQuestPopupShown() const {
    const GameManager* gm = GameManager::instance;
    // The size is tested first so that a popup list not yet filled that far reads as not shown.
    return gm && gm->popups.size() > size_t(GameManager::POPUP_QUEST) &&
           gm->popups[GameManager::POPUP_QUEST]->ActiveSelf();
}

void QuestManager::ShowQuestTip(bool isNewlyComplete) const {
    if (isNewlyComplete && TipManager::instance) {
        TipManager::instance->SetEventTip(TIP_QUEST_COMPLETE);
    }
}

void QuestManager::SetQuestReardImage(int langKind) {
    // An unknown language kind, or an empty picture list, leaves the labels with the sprites they
    // have.
    if (langKind < 0 || langKind >= static_cast<int>(spReward.size())) {
        return;
    }
    for (platform::Image* image : imageReawrd) {
        image->sprite = spReward[size_t(langKind)];
    }
}
