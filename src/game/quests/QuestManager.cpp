#include "game/quests/QuestManager.h"

#include <cstdlib>

#include "game/data/GameDataManager.h"
#include "game/state/GameData.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"

QuestManager* QuestManager::instance = nullptr;

void QuestManager::OnCreate() {
    RegisterInstance(instance);
}

int QuestManager::GetQuestKind(int idx) const {
    const DataCell& cell = GetTextValue(idx, "value0");
    return cell.IsInt() ? cell.ToInt() : -1;
}

void QuestManager::SetQuestInfo() {}

void QuestManager::CheckQuestComplete() {}

void QuestManager::CheckQuestState_13_35(int kind) {
    std::vector<GameDataQuestState>& quests = GameDataManager::instance->gameData.arQuestState;
    for (const int quest : m_iShowQuestIdx) {
        if (quest < 0 || quest >= static_cast<int>(quests.size()) || quests[quest].state.size() < 3) {
            continue;
        }
        std::vector<double>& state = quests[quest].state;
        if (GetQuestKind(quest) == kind && state[2] == QUEST_NOT_COMPLETE) {
            state[1] = 1;
        }
    }
}

bool QuestManager::IsTouchBlocked() const {
    return panel_not_touch && panel_not_touch->ActiveSelf();
}

float QuestManager::GetCompleteCount() const {
    return textCompleteCount ? std::strtof(textCompleteCount->GetText().c_str(), nullptr) : 0.0f;
}
