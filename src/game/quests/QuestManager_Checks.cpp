/*
 * Decides whether the quests in the shown slots have met their conditions. Each check reads the
 * quest's table row, picks a test by the row's kind and hands the outcome to ShowQuestTip. Actions
 * are reported separately through CheckQuestState_13_35, which raises a flag on the matching shown
 * quests for the action check to read. The finished quests are also counted here for an
 * achievement, which is then reported to the platform.
 */
#include "game/quests/QuestManager.h"

#include <algorithm>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestBoard.h"
#include "game/quests/QuestChecks.h"
#include "game/quests/SocialManager.h"
#include "game/shell/TipManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"

namespace {

constexpr int TIP_QUEST_COMPLETE = 78;
constexpr int ACHIEVEMENT_QUESTS = 2;
constexpr int ACHIEVEMENT_QUESTS_MAX = 100;

} // namespace

// Sweeps the shown slots first, so that the mark or the rows are refreshed from states checked in
// this call. With the popup open, the rows are left alone while the touch-blocking panel is up,
// which is the case during a reward's animations.
void QuestManager::CheckQuestComplete() {
    for (const int quest : m_iShowQuestIdx) {
        if (quest != EMPTY_SLOT) {
            CheckQuestComplete(quest);
        }
    }
    if (!IsQuestPopupShown()) {
        CheckQuestMakr();
    } else if (!IsTouchBlocked()) {
        SetQuestInfo();
    }
    if (questMark && !questMark->ActiveSelf() && TipManager::instance) {
        TipManager::instance->SetEventTipOFF(TIP_QUEST_COMPLETE);
    }
}

void QuestManager::CheckQuestComplete(int questIdx) {
    // An index outside the saved states stops here, because the subscripts below and in
    // CheckQuestKind13_35 have no range check of their own.
    if (questIdx < 0 || questIdx >= static_cast<int>(Data().arQuestState.size())) {
        return;
    }
    const QuestTable::Row& row = xmlTextQuestData.Get(questIdx);
    GameDataQuestState& entry = Data().arQuestState[size_t(questIdx)];
    // Kinds 0 to 7 compare a live value, 8 to 12 a counter, and 13 to 35 go to the action check. A
    // kind of -1, which a quest outside the table has, matches no branch, so nothing is done for
    // it.
    if (row.kind >= 0 && row.kind <= QuestTable::KIND_STATE_LAST) {
        m_iQuestState = QuestStatus(entry);
        const GameManager& gm = *GameManager::instance;
        const QuestChecks::World world{&Data(), gm.GetDrillLv(), gm.GetPowerLv(), gm.GetEngineLv(),
                                       gm.GetNowPlanet()};
        const double current = QuestChecks::CurrentValue(row.kind, questIdx, row.param, world);
        ShowQuestTip(
            QuestChecks::CheckState(entry, current, QuestChecks::Holds(row.kind, current, row.targetValue)));
    } else if (row.kind > QuestTable::KIND_STATE_LAST && row.kind <= QuestTable::KIND_COUNTED_LAST) {
        ShowQuestTip(QuestChecks::CheckCounted(entry, row.targetValue));
    } else if (row.kind >= QuestTable::KIND_ACTION_FIRST && row.kind <= QuestTable::KIND_LAST) {
        CheckQuestKind13_35(row.kind, questIdx);
    }
}

void QuestManager::CheckQuestKind13_35(int m_iQuestKind, int questIdx) {
    GameDataQuestState& entry = Data().arQuestState[size_t(questIdx)];
    m_iQuestState = QuestStatus(entry);
    // An action quest that is past "not complete" is not tested again, whereas a state kind has
    // its live value compared at each check.
    if (m_iQuestState > QUEST_NOT_COMPLETE) {
        return;
    }
    // The lab test runs only while the flag is still clear.
    bool isPassed = false;
    if (!(QuestProgress(entry) >= 1)) {
        const QuestChecks::LabTest test = QuestChecks::LabTestOf(m_iQuestKind);
        // The kind names at most one of the two lab tests and the lab it applies to. A kind with
        // neither leaves isPassed false.
        isPassed = (test.kind == QuestChecks::LabTest::Kind::BOUGHT &&
                    CheckQuestKind13_35_Lab_0(questIdx, test.lab)) ||
                   (test.kind == QuestChecks::LabTest::Kind::MAXIMUM &&
                    CheckQuestKind13_35_Lab_Max(questIdx, test.lab));
    }
    ShowQuestTip(QuestChecks::CheckAction(entry, isPassed));
}

// A locked lab is -1 and a newly opened one 0, so opening a lab is not enough to pass; its state
// must reach 1.
bool QuestManager::CheckQuestKind13_35_Lab_0(int /*questIdx*/, int labNum) const {
    return GameDataManager::instance->GetLabState(labNum) >= 1;
}

bool QuestManager::CheckQuestKind13_35_Lab_Max(int /*questIdx*/, int labNum) const {
    const GameDataManager& owner = *GameDataManager::instance;
    return owner.GetLabState(labNum) >= owner.GetResarchValue(labNum, "value1").ToInt();
}

// Reaches only quests on the board at the time of the call: a quest of the same kind that is not
// in a shown slot does not get the flag.
void QuestManager::CheckQuestState_13_35(int kind) {
    std::vector<GameDataQuestState>& quests = Data().arQuestState;
    for (const int quest : m_iShowQuestIdx) {
        if (quest != EMPTY_SLOT && GetQuestKind(quest) == kind) {
            QuestChecks::RaiseActionFlag(quests[size_t(quest)]);
        }
    }
}

// Overwrites the achievement entry with a fresh count, even an entry of -1 that marks a confirmed
// achievement. A caller must test for that first, as TakeReward does.
void QuestManager::CheckQuestCntAchievement() {
    int finished = 0;
    for (const GameDataQuestState& entry : Data().arQuestState) {
        finished += QuestStatus(entry) == QUEST_COMPLETE_END ? 1 : 0;
    }
    std::vector<int>& counters = Data().m_iAchievement;
    if (counters.size() > size_t(ACHIEVEMENT_QUESTS)) {
        // The stored count stops at 100, so 130 finished quests are still stored as 100. It is
        // stored before the report because UnlockAchievement reads its value from the record.
        counters[ACHIEVEMENT_QUESTS] = std::min(finished, ACHIEVEMENT_QUESTS_MAX);
    }
    if (SocialManager::instance) {
        SocialManager::instance->UnlockAchievement(ACHIEVEMENT_QUESTS);
    }
}
