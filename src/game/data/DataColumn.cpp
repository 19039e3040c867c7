/*
 * Refills the cached column only when the table's generation differs; the returned reference shows
 * the new numbers after a later refill.
 */
#include "game/data/DataColumn.h"

const std::vector<double>& DataColumn::ToDoubles(const DataTable& table) {
    if (table.Generation() != m_iGeneration) {
        arValues.resize(static_cast<size_t>(table.RowCount()));
        for (int r = 0; r < table.RowCount(); ++r) {
            arValues[static_cast<size_t>(r)] = table.Get(r, m_sColumn).ToDouble();
        }
        m_iGeneration = table.Generation();
    }
    return arValues;
}
