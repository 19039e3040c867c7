#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataCell.h"

// The rows of one XML table, addressed by position, with their cells addressed by the
// child element's name. Every cell is read and parsed once at load; a lookup is an index
// and a small hash probe.
class DataTable {
public:
    // A table is a grid of rows by distinct column names; one far larger than the game's
    // tables is refused rather than laid out.
    static constexpr size_t MAX_CELLS = size_t(1) << 20;

    DataTable() = default;

    // Reads the rows selected by `rowPath`; on a text that is not XML, or a grid of more
    // than MAX_CELLS, returns false, describes the fault in `error` and leaves the table empty.
    bool Load(std::string_view xml, std::string_view rowPath, std::string& error);

    int RowCount() const { return m_iRowCount; }
    // Changes whenever the contents may have changed (a load, a rewrite of the texts), so
    // that what is worked out from a table can tell when to work it out again. Equal
    // generations mean equal contents.
    uint64_t Generation() const { return m_iGeneration; }
    // The cell of column `column` in row `row`, or null when the table has no such cell.
    const DataCell* Find(int row, std::string_view column) const;
    // The same cell, or an empty one (text "", numbers 0) when it is missing.
    const DataCell& Get(int row, std::string_view column) const;

    // Rewrites every cell's text (and what it reads as), for tables whose texts are stored
    // in an encoded form.
    template <typename Transform> void TransformTexts(Transform transform) {
        for (DataCell& cell : arCells) {
            cell = DataCell(transform(cell.Text()));
        }
        m_iGeneration = NextGeneration();
    }

private:
    static uint64_t NextGeneration();
    static uint32_t Hash(std::string_view name);
    int FindColumn(std::string_view column) const;
    int AddColumn(std::string_view column);
    void IndexColumn(int id);

    int m_iRowCount = 0;
    uint64_t m_iGeneration = 0; // an empty table's
    std::vector<std::string> arColumnNames;
    // Open-addressing index of column names: slot → column id + 1, 0 when free.
    std::vector<int> arColumnSlots;
    // Row-major: cell (row, column) at row × column count + column.
    std::vector<DataCell> arCells;
    std::vector<uint8_t> arPresent;
};
