/*
 * A DataColumn kept across calls is checked against looking the same cells up in the table by
 * name. One column is read over repeated loads, a change of the texts, a failed load and a second
 * table, so a number held over from an earlier state would show as a wrong value.
 */
#include <gtest/gtest.h>

#include "game/data/DataColumn.h"
#include "game/data/DataTable.h"

namespace {

void Load(DataTable& table, std::string_view xml) {
    std::string error;
    ASSERT_TRUE(table.Load(xml, "root/data", error)) << error;
}

double Read(DataColumn& column, const DataTable& table, int row) {
    return DataColumn::At(column.ToDoubles(table), row);
}

TEST(DataColumnTest, ReadsWhatTheTableHoldsAndZeroWhereItHoldsNothing) {
    DataTable table;
    Load(table, "<root><data><p>1.5</p></data><data><q>7</q></data><data><p>x</p></data></root>");
    DataColumn column("p");
    // Rows -1 and 3 lie just outside the three loaded rows, and row 2 holds "x", which reads as 0.
    for (int row = -1; row <= 3; ++row) {
        EXPECT_EQ(Read(column, table, row), table.Get(row, "p").ToDouble()) << row;
    }
    EXPECT_EQ(Read(column, table, 0), 1.5);
    EXPECT_EQ(Read(column, table, 1), 0) << "a missing cell";
    EXPECT_EQ(Read(column, table, 3), 0) << "a missing row";
}

TEST(DataColumnTest, ReadsTheTableAgainAfterEveryChange) {
    DataTable table;
    DataColumn column("p");
    EXPECT_EQ(Read(column, table, 0), 0) << "an empty table";

    Load(table, "<root><data><p>1</p></data></root>");
    EXPECT_EQ(Read(column, table, 0), 1);
    Load(table, "<root><data><p>2</p></data><data><p>3</p></data></root>");
    EXPECT_EQ(Read(column, table, 0), 2);
    EXPECT_EQ(Read(column, table, 1), 3);

    // The 5 is joined on as text, so "2" becomes "25" and not 7.
    table.TransformTexts([](const std::string& text) { return text + "5"; });
    EXPECT_EQ(Read(column, table, 0), 25);

    std::string error;
    EXPECT_FALSE(table.Load("not xml <", "root/data", error));
    EXPECT_EQ(Read(column, table, 0), 0) << "a table left empty by a failed load";

    // Another table of the same shape is read for itself.
    DataTable other;
    Load(other, "<root><data><p>9</p></data></root>");
    Load(table, "<root><data><p>4</p></data></root>");
    EXPECT_EQ(Read(column, other, 0), 9);
    EXPECT_EQ(Read(column, table, 0), 4);
}

} // namespace
