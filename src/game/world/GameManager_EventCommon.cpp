/*
 * Shared helpers with which the event code tests labs and settings, raises an alert and advances
 * quests and achievements.
 */
#include <algorithm>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"
#include "game/world/GameManager.h"

bool GameManager::IsLabOwned(int idx) const {
    return GameDataManager::instance->GetLabState(idx) > 0;
}

bool GameManager::IsSettingOn(int kind) const {
    const std::vector<int>& settings = Data().gameSetting;
    // A stored 0 means on; a kind outside the list counts as off.
    return kind >= 0 && kind < static_cast<int>(settings.size()) && settings[kind] == 0;
}

void GameManager::EventAlert() {
    if (IsLabOwned(12)) {
        Effect(22);
        SetVib();
    }
}

void GameManager::AddQuestProgress(int questKind) {
    const QuestManager* board = QuestManager::instance;
    if (!board) {
        return;
    }
    std::vector<GameDataQuestState>& quests = Data().arQuestState;
    // Only quests now shown on the board advance, and state[1] holds their count.
    for (const int quest : board->m_iShowQuestIdx) {
        if (quest >= 0 && quest < static_cast<int>(quests.size()) &&
            board->GetQuestKind(quest) == questKind && quests[quest].state.size() > 1) {
            quests[quest].state[1] += 1;
        }
    }
}

void GameManager::CheckUnlockAchievement(int aKind, int max) {
    std::vector<int>& counters = Data().m_iAchievement;
    if (aKind < 0 || aKind >= static_cast<int>(counters.size()) || counters[aKind] < 0) {
        return;
    }
    // With a max of 50, a counter of 49 becomes 50 and stays there. Negative counters were turned
    // away above, so they are not raised.
    counters[aKind] = std::min(counters[aKind] + 1, max);
    Unlock(aKind);
}
