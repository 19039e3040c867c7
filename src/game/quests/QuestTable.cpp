/*
 * Turns the quest XML into rows of ready numbers. Load reads the text into m_table and converts it
 * row by row; Get then serves the converted rows, while GetTextValue goes back to the cells' text.
 */
#include "game/quests/QuestTable.h"

#include "game/data/ContentFiles.h"

namespace {

// Get returns a reference, so the answer for an index outside the table has to be an object that
// outlives the call.
const QuestTable::Row NO_ROW;

} // namespace

double QuestTable::TargetOf(int kind, const DataCell& cell) {
    if (kind == KIND_GOLD) {
        return cell.ToDouble();
    }
    if (kind == KIND_DEPTH) {
        // Goes through float before widening to double, so a depth target carries float rounding.
        return cell.ToFloat();
    }
    return cell.ToInt();
}

bool QuestTable::Load(std::string_view xml, std::string& error) {
    // Emptied before parsing, so a failed load leaves no rows from an earlier one.
    arRows.clear();
    if (!m_table.Load(xml, ContentFiles::ROWS_QUEST, error)) {
        return false;
    }
    arRows.resize(static_cast<size_t>(m_table.RowCount()));
    for (int q = 0; q < m_table.RowCount(); ++q) {
        Row& row = arRows[static_cast<size_t>(q)];
        const DataCell* kind = m_table.Find(q, "value0");
        // A row without a readable kind is left to no check at all.
        row.kind = kind && kind->IsInt() ? kind->ToInt() : -1;
        row.param = m_table.Get(q, "value1").ToInt();
        const DataCell& target = m_table.Get(q, "value2");
        row.target = target.Text();
        // Needs row.kind set above, since the kind decides how the target is parsed; the reward
        // value below depends on rewardKind in the same way.
        row.targetValue = TargetOf(row.kind, target);
        row.rewardKind = m_table.Get(q, "value3").ToInt();
        const DataCell& reward = m_table.Get(q, "value4");
        row.rewardValue = row.rewardKind == REWARD_LAB ? reward.ToInt() : reward.ToDouble();
    }
    return true;
}

const QuestTable::Row& QuestTable::Get(int idx) const {
    return idx >= 0 && idx < RowCount() ? arRows[static_cast<size_t>(idx)] : NO_ROW;
}

const std::string& QuestTable::GetTextValue(int idx, std::string_view kind) const {
    return m_table.Get(idx, kind).Text();
}
