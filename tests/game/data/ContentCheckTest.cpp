#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "game/data/AssetStore.h"
#include "game/data/ContentCheck.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

const fs::path FIXTURES = STRATOVEX_SOURCE_DIR "/tests/fixtures/tables";

// A private copy of the fixture content that a test may break.
class ContentCheckTest : public testing::Test {
protected:
    // Also called again by a test to mend what it broke.
    void SetUp() override {
        fs::remove_all(dir / "tables");
        fs::remove_all(dir / "texts");
        fs::copy(FIXTURES / "tables", dir / "tables");
        fs::copy(FIXTURES / "texts", dir / "texts");
    }

    std::vector<std::string> ReadLines(const std::string& file) const {
        std::ifstream in(dir / file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    void WriteLines(const std::string& file, const std::vector<std::string>& lines) const {
        std::ofstream out(dir / file, std::ios::trunc);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
    }
    // Replaces `from` in a row; the fixtures hold one row per line after three opening lines.
    void EditRow(const std::string& file, int row, const std::string& from, const std::string& to) const {
        std::vector<std::string> lines = ReadLines(file);
        std::string& line = lines.at(static_cast<size_t>(row) + 3);
        ASSERT_NE(line.find(from), std::string::npos) << file << " row " << row << " lacks " << from;
        for (size_t at = line.find(from); at != std::string::npos; at = line.find(from, at + to.size())) {
            line.replace(at, from.size(), to);
        }
        WriteLines(file, lines);
    }

    std::optional<std::string> Check() const { return CheckContent(AssetStore::FromFolder(dir)); }

    // A folder of this test's own: runs of the suite side by side never share one.
    TempFolder folder;
    const fs::path& dir = folder.Path();
};

TEST_F(ContentCheckTest, FixtureAndShippedContentAreSound) {
    EXPECT_EQ(CheckContent(AssetStore::FromFolder(FIXTURES)), std::nullopt);
    EXPECT_EQ(CheckContent(AssetStore::Embedded()), std::nullopt);
}

struct Fault {
    const char* file;
    int row;
    const char* from;
    const char* to;
    const char* column; // expected in the message
};

TEST_F(ContentCheckTest, ACellFaultNamesFileRowAndColumn) {
    const Fault faults[] = {
        // A number that does not parse, in the different column types.
        {"tables/factory.xml", 207, "<upgradeMoney>20700<", "<upgradeMoney>20,700<", "upgradeMoney"},
        {"tables/cargo.xml", 403, "<upgradeRequire4>0<", "<upgradeRequire4>0.5<", "upgradeRequire4"},
        {"tables/resources.xml", 151, "<value3>", "<value3>x", "value3"},
        {"tables/mineral.xml", 4, "<value1>14<", "<value1>1.4<", "value1"},
        // A kind is read only where its count is above 0.
        {"tables/drill.xml", 3, "<upgradeRequire1>1<", "<upgradeRequire1><", "upgradeRequire1"},
        {"tables/power.xml", 22 - 2, "<value>", "<value>?", "value"},
        // Types that follow the lab or the quest kind.
        {"tables/research.xml", 7, "<value2>60<", "<value2>60.5<", "value2"},
        {"tables/research.xml", 10, "<value6>3<", "<value6>3.5<", "value6"},
        // A growth factor of 1 would divide its price or the gold-save maximum by zero.
        {"tables/research.xml", 1, "<value3>2<", "<value3>1<", "value3"},
        {"tables/research.xml", 1, "<value6>1.5<", "<value6>1.0<", "value6"},
        {"tables/research.xml", 10, "<value6>3<", "<value6>1<", "value6"},
        {"tables/research.xml", 14, "<value6>1.3<", "<value6>1<", "value6"},
        {"tables/quest.xml", 0, "<value2>1<", "<value2>1.5<", "value2"},
        {"tables/quest.xml", 3, "<value4>4000<", "<value4>many<", "value4"},
        // Quest values that read as numbers but name no lab, mineral or planet, or a depth
        // quest whose badge would show another planet than the one its depth is read on.
        {"tables/quest.xml", 1, "<value4>1<", "<value4>20<", "value4"},
        {"tables/quest.xml", 4, "<value3>1</value3><value4>4<", "<value3>1</value3><value4>-1<", "value4"},
        {"tables/quest.xml", 6, "<value1>1<", "<value1>18<", "value1"},
        {"tables/quest.xml", 40, "<value1>0<", "<value1>5<", "value1"},
        {"tables/quest.xml", 100, "<value1>1<", "<value1>2<", "value1"},
        {"tables/quest.xml", 43, "<value0>0<", "<value0>7<", "value1"},
        // Numbers the game would count, index, pay or divide with wrongly.
        {"tables/drill.xml", 3, "<upgradeRequire1>1<", "<upgradeRequire1>18<", "upgradeRequire1"},
        {"tables/factory.xml", 207, "<upgradeRequire2>", "<upgradeRequire2>-", "upgradeRequire2"},
        {"tables/cargo.xml", 403, "<upgradeRequire6>", "<upgradeRequire6>-", "upgradeRequire6"},
        {"tables/engine.xml", 5, "<upgradeMoney>", "<upgradeMoney>-", "upgradeMoney"},
        {"tables/factory.xml", 207, "<value>", "<value>-", "value"},
        {"tables/cargo.xml", 3, "<value>13<", "<value>0<", "value"},
        {"tables/resources.xml", 151, "<value3>", "<value3>-", "value3"},
        {"tables/mineral.xml", 4, "<value1>14<", "<value1>0<", "value1"},
        {"tables/mineral.xml", 5, "<value2>", "<value2>-", "value2"},
        // A missing column.
        {"tables/engine.xml", 5, "<power>50</power>", "", "power"},
        {"texts/text_ko.xml", 1280, "value>", "other>", "value"},
        {"texts/title_en.xml", 185, "value>", "other>", "value"},
    };
    for (const Fault& fault : faults) {
        SetUp();
        EditRow(fault.file, fault.row, fault.from, fault.to);
        std::optional<std::string> message = Check();
        ASSERT_TRUE(message) << fault.file << " row " << fault.row;
        EXPECT_NE(message->find(fault.file), std::string::npos) << *message;
        EXPECT_NE(message->find("row " + std::to_string(fault.row) + ","), std::string::npos) << *message;
        EXPECT_NE(message->find("column \"" + std::string(fault.column) + "\""), std::string::npos)
            << *message;
    }
}

TEST_F(ContentCheckTest, CellsTheGameNeverReadsMayHoldAnything) {
    // A kind beside a count of 0, a filler row, a quest target of a kind that has none,
    // a column of a lab that does not use it, rows between the title texts.
    EditRow("tables/drill.xml", 4, "<upgradeRequire3>0<", "<upgradeRequire3>none<");
    EditRow("tables/factory.xml", 40, "<filler>", "<junk>x</junk><filler>");
    EditRow("tables/quest.xml", 13, "<value2>14<", "<value2>n/a<");
    EditRow("tables/research.xml", 0, "<value6>0<", "<value6>-<");
    EditRow("texts/title_ko.xml", 186, "value>", "other>");
    EXPECT_EQ(Check(), std::nullopt);
}

TEST_F(ContentCheckTest, AMissingRowIsNamed) {
    std::vector<std::string> lines = ReadLines("tables/engine.xml");
    // Keep rows 0..19 of 21: the game reads levels 0..20.
    lines.erase(lines.begin() + 3 + 20);
    WriteLines("tables/engine.xml", lines);
    std::optional<std::string> message = Check();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("tables/engine.xml"), std::string::npos) << *message;
    EXPECT_NE(message->find("row 20 is missing"), std::string::npos) << *message;
}

TEST_F(ContentCheckTest, AFactoryTableWithoutFillerRowsIsShort) {
    std::vector<std::string> lines = ReadLines("tables/factory.xml");
    std::erase_if(lines, [](const std::string& line) { return line.find("<filler>") != std::string::npos; });
    WriteLines("tables/factory.xml", lines);
    std::optional<std::string> message = Check();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("tables/factory.xml: row 180 is missing"), std::string::npos) << *message;
}

TEST_F(ContentCheckTest, AFileOverTheSizeLimitSaysSo) {
    fs::resize_file(dir / "tables/cargo.xml", AssetStore::MAX_FILE_SIZE + 1);
    std::optional<std::string> message = Check();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("tables/cargo.xml: file is larger than 16 MB"), std::string::npos) << *message;
}

TEST_F(ContentCheckTest, TextThatIsNotXmlOrAMissingFileIsNamed) {
    WriteLines("tables/mineral.xml", {"<root><mineral><data><value0>1</value0>"});
    std::optional<std::string> message = Check();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("tables/mineral.xml: not well-formed XML"), std::string::npos) << *message;

    SetUp();
    fs::remove(dir / "texts/text_en.xml");
    message = Check();
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("texts/text_en.xml: file is missing"), std::string::npos) << *message;
}

} // namespace
