#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataTable.h"

// The numbers one column of a table reads as, row by row, read out once per generation of
// the table, so that a lookup made every frame is an index rather than a name probe.
class DataColumn {
public:
    explicit DataColumn(std::string_view column) : m_sColumn(column) {}

    // What table.Get(row, column).ToDouble() reads for each row; the column is read again
    // whenever the table is not the one it was last read from.
    const std::vector<double>& ToDoubles(const DataTable& table);
    // One row of those; 0 for a row the table does not have, as a missing cell reads.
    static double At(const std::vector<double>& values, int row) {
        return row >= 0 && row < static_cast<int>(values.size()) ? values[static_cast<size_t>(row)] : 0.0;
    }

private:
    std::string m_sColumn;
    // An empty table's generation: nothing read yet reads as the empty table.
    uint64_t m_iGeneration = 0;
    std::vector<double> arValues;
};
