/*
 * Turns XML rows into a dense grid of cells addressed by row and column id. Load walks the rows
 * twice, first to give each child name an id and then to fill the cells, and both walks must meet
 * the children in the same order. Names map to ids through a hash index with linear probing, which
 * Find uses for lookups. Load replaces the whole grid, so cell pointers taken before it become
 * invalid.
 */
#include "game/data/DataTable.h"

#include "platform/xml/XmlDocument.h"

#include <algorithm>
#include <atomic>

namespace {

const DataCell EMPTY_CELL;

} // namespace

// The first number handed out is 1, and the atomic counter is shared by all tables, so two loads
// get different numbers even on different threads.
uint64_t DataTable::NextGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
}

uint32_t DataTable::Hash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (char c : name) {
        // The cast keeps bytes above 127 from being sign-extended into the hash.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return hash;
}

int DataTable::FindColumn(std::string_view column) const {
    if (arColumnSlots.empty()) {
        return -1;
    }
    const size_t mask = arColumnSlots.size() - 1;
    for (size_t slot = Hash(column) & mask;; slot = (slot + 1) & mask) {
        // Slots hold id + 1, so 0 marks a free slot, and meeting one proves the name absent.
        int id = arColumnSlots[slot] - 1;
        if (id < 0) {
            return -1;
        }
        if (arColumnNames[static_cast<size_t>(id)] == column) {
            return id;
        }
    }
}

void DataTable::IndexColumn(int id) {
    const size_t mask = arColumnSlots.size() - 1;
    size_t slot = Hash(arColumnNames[static_cast<size_t>(id)]) & mask;
    while (arColumnSlots[slot] != 0) {
        slot = (slot + 1) & mask;
    }
    arColumnSlots[slot] = id + 1;
}

int DataTable::AddColumn(std::string_view column) {
    int id = FindColumn(column);
    if (id >= 0) {
        return id;
    }
    arColumnNames.emplace_back(column);
    id = static_cast<int>(arColumnNames.size()) - 1;
    // Keep the index at most half full so that probes stay short and always end.
    if (arColumnSlots.size() < arColumnNames.size() * 2) {
        // Sizes stay powers of two for the mask. The ninth name needs 18 slots, so 16 grows to 32
        // and all names are placed again, because their slots depend on the mask.
        arColumnSlots.assign(std::max<size_t>(16, arColumnSlots.size() * 2), 0);
        for (int i = 0; i <= id; ++i) {
            IndexColumn(i);
        }
    } else {
        IndexColumn(id);
    }
    return id;
}

bool DataTable::Load(std::string_view xml, std::string_view rowPath, std::string& error) {
    *this = DataTable();
    XmlDocument doc;
    if (!doc.Load(xml, error)) {
        return false;
    }
    std::vector<XmlElement> rows = doc.SelectRows(rowPath);
    // Name the columns first so that the cell grid is laid out once. Rows mostly repeat
    // the previous row's children in the same order, so that row's ids are tried first.
    std::vector<int> cellColumns;
    std::vector<int> previous;
    std::vector<int> current;
    for (const XmlElement& row : rows) {
        current.clear();
        row.ForEachChild([&](const XmlElement& child) {
            const size_t at = current.size();
            const bool same =
                at < previous.size() && arColumnNames[static_cast<size_t>(previous[at])] == child.Name();
            current.push_back(same ? previous[at] : AddColumn(child.Name()));
        });
        cellColumns.insert(cellColumns.end(), current.begin(), current.end());
        std::swap(previous, current);
    }
    const size_t columns = arColumnNames.size();
    // Dividing avoids an overflow in rows times columns, and the test for 0 keeps the division
    // valid.
    if (columns != 0 && rows.size() > MAX_CELLS / columns) {
        error = "too large a table: " + std::to_string(rows.size()) + " rows by " + std::to_string(columns) +
                " columns";
        *this = DataTable();
        return false;
    }
    m_iRowCount = static_cast<int>(rows.size());
    m_iGeneration = NextGeneration();
    arCells.resize(rows.size() * columns);
    arPresent.assign(rows.size() * columns, 0);
    size_t next = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        rows[r].ForEachChild([&](const XmlElement& child) {
            // next runs on across rows in step with the first walk. With 5 columns, id 3 in row 2
            // lands at cell 13.
            const size_t at = r * columns + static_cast<size_t>(cellColumns[next++]);
            // A repeated child name reads as its first occurrence.
            if (!arPresent[at]) {
                arCells[at] = DataCell(child.InnerText());
                arPresent[at] = 1;
            }
        });
    }
    return true;
}

// Null stands for a row out of range, an unknown column, or a row without that child.
const DataCell* DataTable::Find(int row, std::string_view column) const {
    if (row < 0 || row >= m_iRowCount) {
        return nullptr;
    }
    int id = FindColumn(column);
    if (id < 0) {
        return nullptr;
    }
    const size_t at = static_cast<size_t>(row) * arColumnNames.size() + static_cast<size_t>(id);
    return arPresent[at] ? &arCells[at] : nullptr;
}

const DataCell& DataTable::Get(int row, std::string_view column) const {
    const DataCell* cell = Find(row, column);
    return cell ? *cell : EMPTY_CELL;
}
