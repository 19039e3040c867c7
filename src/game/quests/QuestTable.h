#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTable.h"

// The quest chain as the quest controller reads it: row i of "root/mineral/data" is quest i,
// with the kind, its parameter, the target, the reward kind and the reward value in the
// columns "value0" to "value4". Each row's numbers are read once at load, as the type the
// kind and the reward kind give them.
class QuestTable {
public:
    // Kinds by family: state kinds compare a live value, counted kinds a counter that events
    // raise, action kinds wait for a flag or a lab test.
    static constexpr int KIND_STATE_LAST = 7;
    static constexpr int KIND_COUNTED_LAST = 12;
    static constexpr int KIND_ACTION_FIRST = 13;
    static constexpr int KIND_LAST = 35;
    static constexpr int KIND_GOLD = 5;
    static constexpr int KIND_MINERAL = 6;
    static constexpr int KIND_DEPTH = 7;
    static constexpr int REWARD_GOLD = 0;
    static constexpr int REWARD_LAB = 1;
    static constexpr int REWARD_REFINERY = 2;

    struct Row {
        int kind = -1;
        int param = 0;
        // The target as text (the board shows it as written) and as the kind's number.
        std::string target;
        double targetValue = 0;
        int rewardKind = -1;
        // The gold amount for a gold reward, the lab index for a lab reward.
        double rewardValue = 0;
    };

    // Reads the rows; on a text that is not XML returns false and describes the fault.
    bool Load(std::string_view xml, std::string& error);

    int RowCount() const { return static_cast<int>(arRows.size()); }
    // The row of quest `idx`; a quest outside the table has kind -1, which no check handles.
    const Row& Get(int idx) const;
    int Kind(int idx) const { return Get(idx).kind; }
    // The inner text of column `kind` of row `idx` ("" when there is none).
    const std::string& GetTextValue(int idx, std::string_view kind) const;

    // The target of a row of this kind, parsed as that kind reads it.
    static double TargetOf(int kind, const DataCell& cell);

private:
    DataTable m_table;
    std::vector<Row> arRows;
};
