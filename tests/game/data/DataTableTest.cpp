/*
 * Small XML strings are loaded into a DataTable and the cells are read back by row position and
 * column name; the number parsers are then tested on their own. The table tests cover how rows and
 * cell texts are gathered, what a lookup outside the table gives, and which inputs Load refuses. A
 * refused load has to leave an error text and a table of no rows.
 */
#include <gtest/gtest.h>

#include "game/data/DataTable.h"
#include "game/data/NumberText.h"

namespace {

// EXPECT is used because gtest's ASSERT macros return without a value and do not compile in a
// function that returns one. After a failed load the test therefore goes on with the table as Load
// left it.
DataTable LoadTable(std::string_view xml, std::string_view path = "root/drill/data") {
    DataTable table;
    std::string error;
    EXPECT_TRUE(table.Load(xml, path, error)) << error;
    return table;
}

TEST(DataTableTest, RowsArePositionsAndColumnsAreChildNames) {
    // The rows of both drill elements join in document order as rows 0 to 2, while the data under
    // "other" is not on the path and takes no row number.
    DataTable table = LoadTable(R"(<root>
        <drill><data><a>1</a><b>x</b></data><data><b>2.5</b></data></drill>
        <other><data><a>ignored</a></data></other>
        <drill><data><a><![CDATA[c]]>d<i>e</i></a><a>second</a></data></drill>
    </root>)");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.Get(0, "a").Text(), "1");
    EXPECT_EQ(table.Get(0, "b").Text(), "x");
    EXPECT_EQ(table.Get(1, "b").ToDouble(), 2.5);
    // Inner text gathers nested character data; a repeated child reads as its first one.
    EXPECT_EQ(table.Get(2, "a").Text(), "cde");
    // Absent rows and cells are null to Find and empty to Get.
    EXPECT_EQ(table.Find(1, "a"), nullptr);
    EXPECT_EQ(table.Find(3, "a"), nullptr);
    EXPECT_EQ(table.Find(-1, "a"), nullptr);
    EXPECT_EQ(table.Find(0, "zz"), nullptr);
    // Get can be chained even for a row past the end, where Find would need a null check first.
    EXPECT_EQ(table.Get(3, "a").Text(), "");
    EXPECT_EQ(table.Get(3, "a").ToInt(), 0);
}

TEST(DataTableTest, ManyColumnsAllResolve) {
    std::string xml = "<root><drill><data>";
    // Column c<i> holds i × 7, so c39 reads 273 and a name resolved to the wrong column gives a
    // different number.
    for (int i = 0; i < 40; ++i) {
        const std::string name = std::string("c").append(std::to_string(i));
        xml.append("<").append(name).append(">").append(std::to_string(i * 7));
        xml.append("</").append(name).append(">");
    }
    xml += "</data></drill></root>";
    DataTable table = LoadTable(xml);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(table.Get(0, std::string("c").append(std::to_string(i))).ToInt(), i * 7) << i;
    }
    EXPECT_EQ(table.Find(0, "c40"), nullptr);
}

TEST(DataTableTest, TextThatIsNotXmlIsRefused) {
    // The inputs are an empty text, a text without markup, an element left open and a closing tag
    // of the wrong name.
    for (std::string_view text : {"", "plain words", "<root><drill></root>", "<root><a></b></root>"}) {
        DataTable table;
        std::string error;
        EXPECT_FALSE(table.Load(text, "root/drill/data", error)) << text;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(table.RowCount(), 0);
    }
}

TEST(DataTableTest, HostileShapesAreReadOrRefusedWithoutHarm) {
    // Deep nesting inside a cell is walked without recursion.
    std::string deep = "<root><drill><data><a>";
    for (int i = 0; i < 100000; ++i) {
        deep += "<i>";
    }
    // The innermost x comes before the y that follows the closing tags, so "xy" also proves that
    // document order is kept.
    deep += "x";
    for (int i = 0; i < 100000; ++i) {
        deep += "</i>";
    }
    deep += "y</a></data></drill></root>";
    EXPECT_EQ(LoadTable(deep).Get(0, "a").Text(), "xy");

    // Every row naming a column of its own would lay out rows × columns cells.
    std::string sparse = "<root><drill>";
    // The text fills only 1100 cells, but the full grid would be 1100 × 1100 = 1,210,000 cells.
    for (int i = 0; i < 1100; ++i) {
        const std::string name = std::string("c").append(std::to_string(i));
        sparse.append("<data><").append(name).append("/></data>");
    }
    sparse += "</drill></root>";
    DataTable table;
    std::string error;
    EXPECT_FALSE(table.Load(sparse, "root/drill/data", error));
    // The message is compared word for word, so a change to its wording in Load must be made here
    // too.
    EXPECT_EQ(error, "too large a table: 1100 rows by 1100 columns");
    EXPECT_EQ(table.RowCount(), 0);
}

TEST(DataTableTest, CellsKeepTheirTextAndParsedNumbers) {
    DataTable table = LoadTable("<root><drill><data><v> 12 </v><w>0.1</w><x>abc</x></data></drill></root>");
    const DataCell& v = table.Get(0, "v");
    // The spaces stay in the text and are passed over only when the number is read.
    EXPECT_EQ(v.Text(), " 12 ");
    EXPECT_TRUE(v.IsInt());
    EXPECT_EQ(v.ToInt(), 12);
    EXPECT_EQ(table.Get(0, "w").ToFloat(), 0.1f);
    EXPECT_EQ(table.Get(0, "w").ToDouble(), 0.1);
    EXPECT_FALSE(table.Get(0, "w").IsInt());
    EXPECT_FALSE(table.Get(0, "x").IsDouble());
    EXPECT_EQ(table.Get(0, "x").ToDouble(), 0);
}

// One text with the result expected from each parser, where nullopt means that the parser refuses
// it. The two are kept apart because 2147483648 is one too many for an int yet fits a double.
struct ParseCase {
    const char* text;
    std::optional<int> asInt;
    std::optional<double> asDouble;
};

TEST(NumberTextTest, PlainDecimalsOnly) {
    // Blanks around a number are accepted but not blanks inside it, and "1e400" is refused because
    // it exceeds the range of a double.
    const ParseCase cases[] = {
        {"0", 0, 0.0},
        {"-17", -17, -17.0},
        {"+5", 5, 5.0},
        {" \t42\n", 42, 42.0},
        {"2147483647", 2147483647, 2147483647.0},
        {"2147483648", std::nullopt, 2147483648.0},
        {"1.5", std::nullopt, 1.5},
        {".5", std::nullopt, 0.5},
        {"1e3", std::nullopt, 1000.0},
        {"", std::nullopt, std::nullopt},
        {"  ", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"1 000", std::nullopt, std::nullopt},
        {"12abc", std::nullopt, std::nullopt},
        {"+-1", std::nullopt, std::nullopt},
        {"0x10", std::nullopt, std::nullopt},
        {"inf", std::nullopt, std::nullopt},
        {"nan", std::nullopt, std::nullopt},
        {"1e400", std::nullopt, std::nullopt},
    };
    for (const ParseCase& c : cases) {
        EXPECT_EQ(NumberText::ParseInt(c.text), c.asInt) << '"' << c.text << '"';
        EXPECT_EQ(NumberText::ParseDouble(c.text), c.asDouble) << '"' << c.text << '"';
    }
    // Float reads its own nearest value, and a float overflow does not read.
    EXPECT_EQ(NumberText::ParseFloat("0.1"), 0.1f);
    // The largest float is about 3.4e38, so 1e39 is refused here although a double could hold it.
    EXPECT_EQ(NumberText::ParseFloat("1e39"), std::nullopt);
}

} // namespace
