/*
 * Walks the content tables in a fixed order and stops at the first file or cell the game could not
 * use. CheckContent passes one Checker through a chain of functions; each opens its own DataTable
 * through Open, which makes it the current table, and then tests its cells with the Check
 * overloads. A failure ends in Fail, which stores the message and returns false, and that false
 * travels up until CheckContent returns the message. Open must therefore succeed before a cell is
 * tested, and callers must stop at the first false.
 */
#include "game/data/ContentCheck.h"

#include <array>
#include <initializer_list>
#include <string_view>

#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/data/DataTable.h"
#include "game/quests/QuestPlanets.h"
#include "game/quests/QuestTable.h"
#include "game/state/GameData.h"

namespace {

// The type a cell's text must read as. TEXT asks only that the cell exists, so an empty text
// passes; FLOAT and DOUBLE also take integer text, because DataCell sets all three flags for it.
enum class Cell { TEXT, INT, FLOAT, DOUBLE };
// What a number must be besides its type, where the game would count, index, pay or
// divide with it.
enum class Range { ANY, NOT_NEGATIVE, POSITIVE, MINERAL_KIND };

constexpr int LINE_LEVELS = GameData::LINE_LEVEL_CNT + 1; // levels 0..20, level 0 never bought
constexpr int PLANETS = GameData::PLANET_CNT;
constexpr int TEXTS = 1281; // text numbers 0..1280
// Kept in ascending order: CheckTitleTexts takes the last entry plus one as the number of rows the
// file needs.
constexpr std::array<int, 3> TITLE_TEXTS{185, 1279, 1280};

// The first fault found, in the order the game reads the files.
class Checker {
public:
    explicit Checker(const AssetStore& assets) : m_assets(assets) {}

    const std::optional<std::string>& Fault() const { return m_fault; }

    // Reads one file into `table`; false after recording a fault.
    bool Open(std::string_view file, std::string_view rowPath, int rowsNeeded, DataTable& table) {
        m_sFile = m_assets.Describe(file);
        // Asked before reading, because Read gives nothing for an oversized file as well, and the
        // fault would then say that the file is missing.
        if (m_assets.IsTooLarge(file)) {
            return Fail("file is larger than " + std::to_string(AssetStore::MAX_FILE_SIZE >> 20) +
                        " MB, more than a table can be");
        }
        std::optional<std::string> text = m_assets.Read(file);
        if (!text) {
            return Fail("file is missing or cannot be read");
        }
        std::string error;
        if (!table.Load(*text, rowPath, error)) {
            return Fail(error);
        }
        // Rows count from 0, so the row count is also the number of the first missing row: a drill
        // file with 20 rows where 21 are needed gets the message that row 20 is missing and that
        // rows 0 to 20 are read.
        if (table.RowCount() < rowsNeeded) {
            return Fail("row " + std::to_string(table.RowCount()) + " is missing: the game reads rows 0 to " +
                        std::to_string(rowsNeeded - 1) + " at \"" + std::string(rowPath) +
                        "\", the file has " + std::to_string(table.RowCount()));
        }
        // Points at the caller's table, which has to stay alive while its cells are checked. A
        // failed Open leaves the pointer as it was.
        m_table = &table;
        return true;
    }

    // Checks that the cell exists and reads as `type`; false after recording a fault.
    bool Check(int row, std::string_view column, Cell type) {
        // Find returns null for a missing cell, where Get would hand back the shared empty cell
        // and hide the gap.
        const DataCell* cell = m_table->Find(row, column);
        if (!cell) {
            return Fail(Where(row, column) + "is missing");
        }
        const bool reads = type == Cell::TEXT || (type == Cell::INT && cell->IsInt()) ||
                           (type == Cell::FLOAT && cell->IsFloat()) ||
                           (type == Cell::DOUBLE && cell->IsDouble());
        if (!reads) {
            return Fail(Where(row, column) + "\"" + cell->Text() + "\" is not " +
                        (type == Cell::INT ? "an integer" : "a number"));
        }
        return true;
    }

    bool Check(int row, std::initializer_list<std::string_view> columns, Cell type) {
        for (std::string_view column : columns) {
            if (!Check(row, column, type)) {
                return false;
            }
        }
        return true;
    }

    // As above, and the number lies in `range`.
    bool Check(int row, std::string_view column, Cell type, Range range) {
        if (!Check(row, column, type)) {
            return false;
        }
        const DataCell& cell = *m_table->Find(row, column);
        const double value = type == Cell::FLOAT ? double(cell.ToFloat()) : cell.ToDouble();
        switch (range) {
        case Range::ANY:
            return true;
        case Range::NOT_NEGATIVE:
            // Fail returns false, so the whole expression is false after a fault. Asking for value
            // >= 0 instead of rejecting value < 0 also refuses a NaN, for which both comparisons
            // are false.
            return value >= 0 || Fail(Where(row, column) + "\"" + cell.Text() + "\" is below 0");
        case Range::POSITIVE:
            return value > 0 || Fail(Where(row, column) + "\"" + cell.Text() + "\" must be above 0");
        case Range::MINERAL_KIND:
            return (value >= 0 && value < GameData::MINERAL_CNT) ||
                   Fail(Where(row, column) + "\"" + cell.Text() + "\" is no mineral kind 0 to " +
                        std::to_string(GameData::MINERAL_CNT - 1));
        }
        return true;
    }

    bool Check(int row, std::initializer_list<std::string_view> columns, Cell type, Range range) {
        for (std::string_view column : columns) {
            if (!Check(row, column, type, range)) {
                return false;
            }
        }
        return true;
    }

    // Records a fault of a cell that reads as its type but holds a value the game cannot use.
    bool Refuse(int row, std::string_view column, const std::string& why) {
        return Fail(Where(row, column) + why);
    }

    // Checks that an integer cell lies in first..last; false after recording a fault.
    bool CheckRange(int row, std::string_view column, int first, int last, const char* what) {
        // Expects the cell to have passed Check as INT: a missing or non-integer cell reads as 0
        // here and would slip through a range that starts at 0.
        const int value = m_table->Get(row, column).ToInt();
        if (value < first || value > last) {
            return Refuse(row, column,
                          std::to_string(value) + " is not " + what + " (" + std::to_string(first) + " to " +
                              std::to_string(last) + ")");
        }
        return true;
    }

    const DataTable& Table() const { return *m_table; }

private:
    static std::string Where(int row, std::string_view column) {
        return "row " + std::to_string(row) + ", column \"" + std::string(column) + "\": ";
    }

    // Overwrites an earlier message, so the first fault survives only because callers return at
    // once on false.
    bool Fail(const std::string& message) {
        m_fault = m_sFile + ": " + message;
        return false;
    }

    const AssetStore& m_assets;
    // Null until the first successful Open; Check, CheckRange and Table dereference it without a
    // test.
    const DataTable* m_table = nullptr;
    std::string m_sFile;
    std::optional<std::string> m_fault;
};

// The six requirement pairs: every count is an integer of 0 or more; a kind is read, and
// must be a mineral kind, only where its count is above 0.
bool CheckRequirements(Checker& check, int row) {
    for (const auto& [kind, cnt] : ContentFiles::REQUIRE_PAIRS) {
        if (!check.Check(row, cnt, Cell::INT, Range::NOT_NEGATIVE)) {
            return false;
        }
        // The count has just passed as an integer, so ToInt is the number in the file. With a
        // count of 0 the && stops here, and the kind cell may be blank or missing.
        if (check.Table().Get(row, cnt).ToInt() > 0 &&
            !check.Check(row, kind, Cell::INT, Range::MINERAL_KIND)) {
            return false;
        }
    }
    return true;
}

// Drill, power, engine: the requirement lists are built from every row of the table.
bool CheckLine(Checker& check, std::string_view file) {
    DataTable table;
    if (!check.Open(file, ContentFiles::ROWS_LINE, LINE_LEVELS, table)) {
        return false;
    }
    // This loop runs to the end of the file, the next one only over levels 0 to 20: in a file of
    // 25 rows, rows 21 to 24 need valid requirements but no money, value or power.
    for (int row = 0; row < table.RowCount(); ++row) {
        if (!CheckRequirements(check, row)) {
            return false;
        }
    }
    for (int lv = 0; lv < LINE_LEVELS; ++lv) {
        if (!check.Check(lv, {"upgradeMoney", "value"}, Cell::DOUBLE, Range::NOT_NEGATIVE) ||
            !check.Check(lv, "power", Cell::INT)) {
            return false;
        }
    }
    return true;
}

// Factory, cargo: rows planet × 100 + level; the rows between the blocks are never read.
bool CheckPlanetLine(Checker& check, std::string_view file, std::string_view rowPath, Cell powerType) {
    // powerType differs by file: CheckContent passes TEXT for the factory, so its power cell only
    // has to exist, and DOUBLE for the cargo.
    DataTable table;
    // The last planet needs just its 36 levels, not a full block of 100, which is why the stride
    // is multiplied by PLANETS - 1.
    if (!check.Open(file, rowPath,
                    (PLANETS - 1) * ContentFiles::PLANET_ROW_STRIDE + ContentFiles::PLANET_LEVEL_CNT,
                    table)) {
        return false;
    }
    for (int p = 0; p < PLANETS; ++p) {
        // Planet 1 covers rows 100 to 135; the rows from 136 to 199 count towards the row
        // positions, but their cells are not checked.
        for (int row = p * ContentFiles::PLANET_ROW_STRIDE;
             row < p * ContentFiles::PLANET_ROW_STRIDE + ContentFiles::PLANET_LEVEL_CNT; ++row) {
            // "value" is the gathering interval or the cargo size.
            if (!CheckRequirements(check, row) ||
                !check.Check(row, "upgradeMoney", Cell::DOUBLE, Range::NOT_NEGATIVE) ||
                !check.Check(row, "value", Cell::FLOAT, Range::POSITIVE) ||
                !check.Check(row, "power", powerType)) {
                return false;
            }
        }
    }
    return true;
}

// The nine depth bands of a planet.
constexpr std::array<std::string_view, 9> BAND_COLUMNS{"value0", "value1", "value2", "value3", "value4",
                                                       "value5", "value6", "value7", "value8"};

// Works like CheckPlanetLine with blocks of 50 rows: planet 1 uses rows 50 to 68, and rows 69 to
// 99 are left unchecked. Each used row needs all nine band columns.
bool CheckResources(Checker& check) {
    DataTable table;
    if (!check.Open(ContentFiles::RESOURCES, ContentFiles::ROWS_RESOURCES,
                    (PLANETS - 1) * ContentFiles::RESOURCE_ROW_STRIDE + ContentFiles::RESOURCE_ROW_CNT,
                    table)) {
        return false;
    }
    for (int p = 0; p < PLANETS; ++p) {
        for (int row = p * ContentFiles::RESOURCE_ROW_STRIDE;
             row < p * ContentFiles::RESOURCE_ROW_STRIDE + ContentFiles::RESOURCE_ROW_CNT; ++row) {
            // Band depths and chances.
            for (std::string_view column : BAND_COLUMNS) {
                if (!check.Check(row, column, Cell::FLOAT, Range::NOT_NEGATIVE)) {
                    return false;
                }
            }
        }
    }
    return true;
}

bool CheckMinerals(Checker& check) {
    DataTable table;
    if (!check.Open(ContentFiles::MINERAL, ContentFiles::ROWS_MINERAL, GameData::MINERAL_CNT, table)) {
        return false;
    }
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        // Prices in gold and stars, and the batch that stars buy.
        if (!check.Check(m, {"value0", "value2"}, Cell::DOUBLE, Range::NOT_NEGATIVE) ||
            !check.Check(m, "value1", Cell::INT, Range::POSITIVE)) {
            return false;
        }
    }
    return true;
}

// Every lab's kind, level limit and currency are read; the other columns only by the labs
// whose prices and effects use them, each as its own type.
bool CheckResearch(Checker& check) {
    DataTable table;
    if (!check.Open(ContentFiles::RESEARCH, ContentFiles::ROWS_RESEARCH, GameData::LAB_CNT, table)) {
        return false;
    }
    for (int lab = 0; lab < GameData::LAB_CNT; ++lab) {
        // These three are tested first for every lab; labs without a case below need nothing more.
        // The tests in this function cover types only, so a negative number passes.
        if (!check.Check(lab, {"value0", "value1", "value4"}, Cell::INT)) {
            return false;
        }
        bool ok = true;
        switch (lab) {
        case 1:
            ok = check.Check(lab, {"value2", "value3"}, Cell::DOUBLE) &&
                 check.Check(lab, "value5", Cell::INT) && check.Check(lab, "value6", Cell::FLOAT);
            break;
        case 7:
        case 8:
        case 9:
            ok = check.Check(lab, {"value2", "value5"}, Cell::INT);
            break;
        case 10:
            ok = check.Check(lab, {"value2", "value5", "value6"}, Cell::INT);
            break;
        case 11:
            ok = check.Check(lab, "value2", Cell::FLOAT) && check.Check(lab, "value5", Cell::INT);
            break;
        case 13:
        case 14:
            ok = check.Check(lab, "value5", Cell::INT) && check.Check(lab, "value6", Cell::FLOAT);
            break;
        default:
            break;
        }
        if (!ok) {
            return false;
        }
    }
    return true;
}

// A delivery quest names a mineral kind; a depth quest's planet badge shows the planet the
// check reads by its quest index, so the two must agree.
bool CheckQuestParameter(Checker& check, int q, int kind) {
    if (kind == QuestTable::KIND_MINERAL) {
        return check.Check(q, "value1", Cell::INT, Range::MINERAL_KIND);
    }
    if (kind != QuestTable::KIND_DEPTH) {
        return true;
    }
    if (!check.CheckRange(q, "value1", 0, PLANETS - 1, "a planet")) {
        return false;
    }
    const int planet = QuestPlanets::Depth(q);
    const int badge = check.Table().Get(q, "value1").ToInt();
    // If Depth gives planet 2 for this quest and value1 is 1, the fault names both planets; if it
    // gives NONE, the fault says that the quest index itself has no depth.
    if (badge != planet) {
        return check.Refuse(q, "value1",
                            planet == QuestPlanets::NONE
                                ? "quest " + std::to_string(q) +
                                      " is not a depth quest index, so no depth is read"
                                : "the badge shows planet " + std::to_string(badge) +
                                      " but the depth is read on planet " + std::to_string(planet));
    }
    return true;
}

// The target's type follows the quest kind and the reward value's type the reward kind.
bool CheckQuests(Checker& check) {
    DataTable table;
    if (!check.Open(ContentFiles::QUEST, ContentFiles::ROWS_QUEST, GameData::QUEST_CNT, table)) {
        return false;
    }
    for (int q = 0; q < GameData::QUEST_CNT; ++q) {
        // All three must be known integers before ToInt is used on them below, since an unreadable
        // cell would pass for kind 0 or reward 0.
        if (!check.Check(q, {"value0", "value1", "value3"}, Cell::INT)) {
            return false;
        }
        const int kind = table.Get(q, "value0").ToInt();
        // Kinds above 12 skip value2 altogether. Kind 5 takes a double target, kind 7 a float, and
        // the rest up to 12 an integer.
        if (kind <= 12) {
            const Cell target = kind == 5 ? Cell::DOUBLE : kind == 7 ? Cell::FLOAT : Cell::INT;
            if (!check.Check(q, "value2", target)) {
                return false;
            }
        }
        // Gold may be any double, while a lab reward is checked first as an integer and then as a
        // lab index. Other reward kinds leave value4 untested.
        const int reward = table.Get(q, "value3").ToInt();
        if ((reward == QuestTable::REWARD_GOLD && !check.Check(q, "value4", Cell::DOUBLE)) ||
            (reward == QuestTable::REWARD_LAB &&
             (!check.Check(q, "value4", Cell::INT) ||
              !check.CheckRange(q, "value4", 0, GameData::LAB_CNT - 1, "a lab")))) {
            return false;
        }
        if (!CheckQuestParameter(check, q, kind)) {
            return false;
        }
    }
    return true;
}

// Each row needs a value element, but it may be empty: Load marks a child present whatever its
// text is.
bool CheckTexts(Checker& check, std::string_view file) {
    DataTable table;
    if (!check.Open(file, ContentFiles::ROWS_TEXT, TEXTS, table)) {
        return false;
    }
    for (int n = 0; n < TEXTS; ++n) {
        if (!check.Check(n, "value", Cell::TEXT)) {
            return false;
        }
    }
    return true;
}

// The title files are asked for three texts alone, yet each still needs 1281 rows, because text
// 1280 is found by its row position.
bool CheckTitleTexts(Checker& check, std::string_view file) {
    DataTable table;
    if (!check.Open(file, ContentFiles::ROWS_TEXT, TITLE_TEXTS.back() + 1, table)) {
        return false;
    }
    for (int n : TITLE_TEXTS) {
        if (!check.Check(n, "value", Cell::TEXT)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> CheckContent(const AssetStore& assets) {
    Checker check(assets);
    // The order of the && chain decides which fault is reported when several files have one: the
    // first false skips the remaining checks.
    const bool sound =
        CheckLine(check, ContentFiles::DRILL) && CheckLine(check, ContentFiles::POWER) &&
        CheckLine(check, ContentFiles::ENGINE) &&
        CheckPlanetLine(check, ContentFiles::FACTORY, ContentFiles::ROWS_FACTORY, Cell::TEXT) &&
        CheckPlanetLine(check, ContentFiles::CARGO, ContentFiles::ROWS_CARGO, Cell::DOUBLE) &&
        CheckResources(check) && CheckMinerals(check) && CheckResearch(check) && CheckQuests(check) &&
        CheckTexts(check, ContentFiles::TEXT_EN) && CheckTexts(check, ContentFiles::TEXT_KO) &&
        CheckTitleTexts(check, ContentFiles::TITLE_EN) && CheckTitleTexts(check, ContentFiles::TITLE_KO);
    return sound ? std::nullopt : check.Fault();
}
