#pragma once

#include <string_view>
#include <vector>

#include "game/data/DataCell.h"
#include "game/data/DataTable.h"
#include "platform/scene/Behaviour.h"

namespace platform {
class SceneObject;
class Text;
} // namespace platform

// The quest chain: the quest table, the board of shown quests and their checks. Until the
// board is built no quest is shown, so no counter moves and nothing completes.
class QuestManager : public platform::Behaviour {
public:
    static constexpr int QUEST_NOT_COMPLETE = 0;
    static constexpr int QUEST_COMPLETE = 1;
    static constexpr int QUEST_COMPLETE_END = 2;

    static QuestManager* instance;

    // The quest table's rows, by quest index.
    DataTable xmlQuestData;
    // The quest on each slot of the board.
    std::vector<int> m_iShowQuestIdx;

    // View elements, filled by the scene builder; missing ones are not shown.
    // Blocks all input while a reward plays.
    platform::SceneObject* panel_not_touch = nullptr;
    // The number of finished quests, in decimal.
    platform::Text* textCompleteCount = nullptr;
    platform::SceneObject* starRerineryBtn = nullptr;
    platform::SceneObject* starRerineryMark = nullptr;

    // Column `kind` of quest row `idx`.
    const DataCell& GetTextValue(int idx, std::string_view kind) const { return xmlQuestData.Get(idx, kind); }
    // The kind of quest `idx` (column "value0"); -1 when the row has none.
    int GetQuestKind(int idx) const;
    // Chooses the shown quests and refreshes the board.
    void SetQuestInfo();
    // The per-frame check of the shown quests.
    void CheckQuestComplete();
    // Marks the action of `kind` done for every shown, not complete quest of that kind.
    void CheckQuestState_13_35(int kind);
    // The reward animation is running and holds the board.
    bool IsTouchBlocked() const;
    // The number of finished quests the board shows; 0 without a board.
    float GetCompleteCount() const;

protected:
    void OnCreate() override;
};
