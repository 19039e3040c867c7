// Holds the shipped balance tables and the quest chain to the rules the game relies on.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

// These counts size the arrays and bound the loops below, so they must change together with the
// tables in assets. LINE_TOP and PLANET_TOP are level numbers counted from 0, which is why row
// counts and array sizes add one: a line with top level 20 has 21 rows.
constexpr int PLANET_CNT = 5;
constexpr int MINERAL_CNT = 18;
constexpr int BAND_CNT = 9;
constexpr int LINE_TOP = 20;
constexpr int PLANET_TOP = 35;
constexpr int QUEST_CNT = 246;
// Index of the last quest, which has to stay QUEST_CNT - 1. EveryRowParsesAsItsKindReadsIt exempts
// this row's reward from the gold check.
constexpr int FINAL_QUEST = 245;
// Row of quest 0's description in the text tables. Quest q sits at 601 + q, so the last of the 246
// is row 846.
constexpr int QUEST_TEXT_FIRST = 601;

// Yields an empty string for blank input. The early return is needed because substr throws when
// its start is npos; past it, find_last_not_of is sure to find a character.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return "";
    }
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Accepts the text only as a whole: " 42 " gives 42, while "12a", "1.5", "+5", blank text and
// values outside long long give nullopt. Trimming comes first because from_chars does not skip
// leading whitespace.
std::optional<long long> ToInt(const std::string& text) {
    const std::string s = Trim(text);
    long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Comparing end with the end of the string is what rejects trailing characters; from_chars by
    // itself reports success after reading the 12 of "12a".
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// Same whole-string rule as ToInt. The fixed format takes no exponent, so "1e5" stops at the e and
// gives nullopt; large amounts in the tables must be written out in digits.
std::optional<double> ToDouble(const std::string& text) {
    const std::string s = Trim(text);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::fixed);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        return std::nullopt;
    }
    return v;
}

// One table's rows in document order; each cell by column name.
class Table {
public:
    // Does not report a failed load itself, it only records it. Tests therefore assert IsLoaded()
    // before relying on Size() or the cells.
    Table(const std::string& file, const char* rowPath) : m_sFile(file) {
        // The directory and "/assets/" are joined as adjacent literals, so the macro has to expand
        // to a quoted string.
        const std::string path = std::string(STRATOVEX_SOURCE_DIR "/assets/") + file;
        m_isLoaded = static_cast<bool>(m_doc.load_file(path.c_str()));
        for (const auto& node : m_doc.select_nodes(rowPath)) {
            arRows.push_back(node.node());
        }
    }
    bool IsLoaded() const { return m_isLoaded; }
    int Size() const { return static_cast<int>(arRows.size()); }
    // A missing column reads as an empty string, because pugixml returns null handles that are
    // harmless to query. Int() and Double() then report it as a parse failure. A row outside the
    // table throws from at() instead.
    std::string Text(int row, const std::string& column) const {
        return arRows.at(row).child(column.c_str()).text().get();
    }
    // Tells a missing column from one that is present but empty, which Text() cannot do.
    bool Has(int row, const std::string& column) const {
        return static_cast<bool>(arRows.at(row).child(column.c_str()));
    }
    // The cell parsed, failing the test with the file, row and column when it does not parse.
    long long Int(int row, const std::string& column) const {
        // The expectation is not fatal: the test goes on with 0, so one bad cell may also trigger
        // range or ordering failures further on. The first message names the real cell.
        const auto v = ToInt(Text(row, column));
        EXPECT_TRUE(v.has_value()) << m_sFile << " row " << row << " column " << column << ": \""
                                   << Text(row, column) << "\" is not an integer";
        return v.value_or(0);
    }
    double Double(int row, const std::string& column) const {
        // Falls back to 0 after a failure, as Int() does.
        const auto v = ToDouble(Text(row, column));
        EXPECT_TRUE(v.has_value()) << m_sFile << " row " << row << " column " << column << ": \""
                                   << Text(row, column) << "\" is not a number";
        return v.value_or(0);
    }

private:
    // Kept just to name the table in failure messages.
    std::string m_sFile;
    // Owns the parsed tree. The nodes in arRows are light handles into it, so they are valid only
    // as long as this document lives and stays loaded.
    pugi::xml_document m_doc;
    bool m_isLoaded = false;
    std::vector<pugi::xml_node> arRows;
};

// Builds the names of the numbered columns, for example "value3" for 3.
std::string Value(int i) {
    return "value" + std::to_string(i);
}

// Checks one equipment row (price, requirement pairs, level value) and returns the units it asks for.
long long ExpectEquipmentRow(const Table& t, int row, const std::string& what) {
    SCOPED_TRACE(what + " row " + std::to_string(row));
    EXPECT_GE(t.Double(row, "upgradeMoney"), 0.0);
    std::set<long long> kinds;
    long long units = 0;
    // Requirements come as six kind and count pairs in neighbouring columns: k = 1 reads the kind
    // from upgradeRequire1 and the count from upgradeRequire2, k = 6 uses 11 and 12.
    for (int k = 1; k <= 6; ++k) {
        const long long cnt = t.Int(row, "upgradeRequire" + std::to_string(2 * k));
        // A count of 0 marks an unused slot. Its kind is not read, so that cell may hold anything.
        if (cnt > 0) {
            const long long kind = t.Int(row, "upgradeRequire" + std::to_string(2 * k - 1));
            EXPECT_TRUE(kind >= 0 && kind < MINERAL_CNT) << "mineral kind " << kind;
            // Each pair is checked against the whole stock, so a kind named twice could be paid
            // for twice and drive the stock below zero.
            EXPECT_TRUE(kinds.insert(kind).second) << "mineral kind " << kind << " asked for twice";
            units += cnt;
        }
    }
    EXPECT_GT(t.Double(row, "value"), 0.0);
    // Just presence is checked here, since the tables differ in what the cell holds. The callers
    // parse it as an integer for the three lines and as a decimal for cargo.
    EXPECT_TRUE(t.Has(row, "power"));
    return units;
}

// Walks the three line tables level by level and adds up their values per level, then judges the
// totals. The depots compared against are cargo rows 0 to 20, the block of planet 0.
TEST(BalanceContent, EquipmentLinesSpanTheSpeedLimitsWithRisingPrices) {
    std::array<Table, 3> lines{Table("tables/drill.xml", "root/drill/data"),
                               Table("tables/power.xml", "root/drill/data"),
                               Table("tables/engine.xml", "root/drill/data")};
    const Table cargo("tables/cargo.xml", "root/depot/data");
    ASSERT_TRUE(cargo.IsLoaded());
    // Sum of the drill, power and engine values at the same level. An entry is complete only when
    // the outer loop has gone through the three tables, so the checks on it come after that loop.
    std::array<double, LINE_TOP + 1> speed{};
    for (const Table& t : lines) {
        ASSERT_TRUE(t.IsLoaded());
        ASSERT_EQ(t.Size(), LINE_TOP + 1);
        for (int lv = 0; lv <= LINE_TOP; ++lv) {
            // Gathering stops at a full depot, so a level must fit in a depot of the same level.
            EXPECT_LE(ExpectEquipmentRow(t, lv, "line"), cargo.Double(lv, "value")) << "level " << lv;
            // The result is dropped on purpose: the call is made for its parse check.
            t.Int(lv, "power");
            speed[lv] += t.Double(lv, "value");
            // Starting at 2 leaves the step from level 0 to level 1 out of the price rule. From
            // there on, prices must rise strictly.
            if (lv >= 2) {
                EXPECT_GT(t.Double(lv, "upgradeMoney"), t.Double(lv - 1, "upgradeMoney")) << "level " << lv;
            }
        }
    }
    // The starting ship drills above the floor; full equipment reaches the ceiling, not past it.
    EXPECT_GE(speed[0], 0.5);
    // A tolerance is used because the total is a sum of three decimals that may not be exact in
    // binary.
    EXPECT_NEAR(speed[LINE_TOP], 50.0, 1e-6);
    // Equal neighbours pass, so a level may leave the total speed unchanged but may not lower it.
    EXPECT_TRUE(std::is_sorted(speed.begin(), speed.end()));
}

// Both tables hold one block per planet, starting at row planet * 100, with the level as offset:
// level 20 of planet 3 is row 320. Rows between a block's level 35 and the next block are not
// looked at.
TEST(BalanceContent, FactoryAndCargoBlocksSitAtPlanetTimesHundred) {
    const Table factory("tables/factory.xml", "root/factory/data");
    const Table cargo("tables/cargo.xml", "root/depot/data");
    for (const Table* t : {&factory, &cargo}) {
        ASSERT_TRUE(t->IsLoaded());
        // The last row read is 4 * 100 + 35 = 435, so at least 436 rows are required.
        ASSERT_GE(t->Size(), 4 * 100 + PLANET_TOP + 1);
    }
    for (int p = 0; p < PLANET_CNT; ++p) {
        for (int lv = 0; lv <= PLANET_TOP; ++lv) {
            const int row = p * 100 + lv;
            const long long factoryUnits = ExpectEquipmentRow(factory, row, "factory");
            const long long cargoUnits = ExpectEquipmentRow(cargo, row, "cargo");
            if (lv == 0) {
                // The tutorial asks a new player to gather 50 units before the first sale, on
                // whichever planet it starts.
                EXPECT_GE(cargo.Double(row, "value"), 50.0) << "starting depot of planet " << p;
            }
            if (lv >= 1) {
                // What a level asks for fits in the depot one level below it on the same planet.
                const double depot = cargo.Double(row - 1, "value");
                EXPECT_LE(factoryUnits, depot) << "factory row " << row;
                EXPECT_LE(cargoUnits, depot) << "cargo row " << row;
            }
            // Called for its parse check alone, as ExpectEquipmentRow only confirms that the cell
            // exists.
            cargo.Double(row, "power");
            if (lv >= 1) {
                // Faster gathering and a bigger depot at every level.
                EXPECT_LT(factory.Double(row, "value"), factory.Double(row - 1, "value")) << row;
                EXPECT_GT(cargo.Double(row, "value"), cargo.Double(row - 1, "value")) << row;
            }
            // As with the shared lines, the price comparison leaves out the step from level 0 to
            // level 1.
            if (lv >= 2) {
                EXPECT_GT(factory.Double(row, "upgradeMoney"), factory.Double(row - 1, "upgradeMoney"))
                    << row;
                EXPECT_GT(cargo.Double(row, "upgradeMoney"), cargo.Double(row - 1, "upgradeMoney")) << row;
            }
        }
    }
}

// One planet's depth bands. Chances are indexed by band first and mineral second, the reverse of
// the table, where a mineral is a row and a band is a column.
struct Bands {
    std::array<double, BAND_CNT> arLimit{};
    std::array<std::array<double, MINERAL_CNT>, BAND_CNT> arChance{};
};

// Reads blocks of 50 rows per planet: the first row holds the band limits, the next 18 the
// chances, one mineral per row. Callers must check that the table is loaded and, for a clear
// message, long enough, since a row past the end throws.
std::array<Bands, PLANET_CNT> ReadBands(const Table& t) {
    std::array<Bands, PLANET_CNT> planets{};
    for (int p = 0; p < PLANET_CNT; ++p) {
        for (int b = 0; b < BAND_CNT; ++b) {
            planets[p].arLimit[b] = t.Double(p * 50, Value(b));
            for (int m = 0; m < MINERAL_CNT; ++m) {
                // For planet 2, band 3 and mineral 4 this is row 100 + 1 + 4 = 105, column value3.
                planets[p].arChance[b][m] = t.Double(p * 50 + 1 + m, Value(b));
            }
        }
    }
    return planets;
}

TEST(BalanceContent, DepthBandsAscendAndTheirChancesAddToHundred) {
    const Table t("tables/resources.xml", "root/resources/data");
    ASSERT_TRUE(t.IsLoaded());
    // The last row read is 200 + 1 + 17 = 218, hence at least 219 rows.
    ASSERT_GE(t.Size(), 4 * 50 + 1 + MINERAL_CNT);
    const auto planets = ReadBands(t);
    for (int p = 0; p < PLANET_CNT; ++p) {
        SCOPED_TRACE("planet " + std::to_string(p));
        // Below any rarity that valid chances can give, so the first band passes and merely sets
        // the mark for the next one.
        double previousRarity = -1;
        for (int b = 0; b < BAND_CNT; ++b) {
            // Limits must rise strictly, and the first must lie above 0, so no band has zero
            // thickness.
            EXPECT_GT(planets[p].arLimit[b], b == 0 ? 0.0 : planets[p].arLimit[b - 1]) << "band " << b;
            EXPECT_LE(planets[p].arLimit[b], 99999.0);
            double sum = 0;
            double rarity = 0;
            for (int m = 0; m < MINERAL_CNT; ++m) {
                const double chance = planets[p].arChance[b][m];
                EXPECT_GE(chance, 0.0);
                // Cube and hero minerals are never drilled.
                if (m >= 12) {
                    EXPECT_EQ(chance, 0.0) << "band " << b << " kind " << m;
                }
                sum += chance;
                // Weights the kind index by its chance: 60 % of kind 0 with 40 % of kind 1 scores
                // 40, while an even split scores 50 and counts as rarer.
                rarity += chance * m;
            }
            // The comparison is exact, so the chances must add up without rounding error. Whole
            // numbers do; decimal fractions may miss 100 by a tiny amount.
            EXPECT_EQ(sum, 100.0) << "band " << b;
            // Deeper bands favour rarer kinds.
            EXPECT_GE(rarity, previousRarity) << "band " << b;
            previousRarity = rarity;
        }
    }
}

TEST(BalanceContent, MineralRowsPriceEveryKind) {
    const Table t("tables/mineral.xml", "root/mineral/data");
    ASSERT_TRUE(t.IsLoaded());
    // The row number is the mineral kind, the same index used by the requirement pairs and the
    // depth bands, so the count has to match exactly.
    ASSERT_EQ(t.Size(), MINERAL_CNT);
    for (int m = 0; m < MINERAL_CNT; ++m) {
        EXPECT_GT(t.Double(m, "value0"), 0.0) << m;
        EXPECT_GE(t.Int(m, "value1"), 1) << m;
        EXPECT_GT(t.Double(m, "value2"), 0.0) << m;
    }
}

TEST(BalanceContent, ResearchRowsAgreeWithTheLabCatalogue) {
    const Table t("tables/research.xml", "root/research/data");
    ASSERT_TRUE(t.IsLoaded());
    ASSERT_EQ(t.Size(), 20);
    // Names the groups the catalogue uses, not the raw value0 cells. The switch below maps them:
    // LEVELED is 1, CONSUMABLE is 2, and ONE_TIME covers 0 and 3 to 7.
    enum Kind { ONE_TIME, LEVELED, CONSUMABLE };
    struct Lab {
        Kind kind;
        int currency;
        long long fixedPrice; // 0 where the table sets the price
    };
    // Expected currency and price by lab number, repeated here by hand. A deliberate change of a
    // lab's currency or fixed price in the table needs the same change in this list.
    const std::array<Lab, 20> catalogue{
        {{ONE_TIME, 0, 10000},  {LEVELED, 0, 0},        {ONE_TIME, 1, 30},       {ONE_TIME, 0, 1000000},
         {ONE_TIME, 0, 500000}, {ONE_TIME, 0, 5000000}, {ONE_TIME, 0, 10000000}, {LEVELED, 1, 0},
         {LEVELED, 1, 0},       {LEVELED, 1, 0},        {LEVELED, 0, 0},         {LEVELED, 1, 0},
         {ONE_TIME, 1, 900},    {CONSUMABLE, 0, 0},     {CONSUMABLE, 1, 0},      {ONE_TIME, 1, 1000},
         {ONE_TIME, 1, 2000},   {ONE_TIME, 1, 4000},    {ONE_TIME, 1, 6000},     {ONE_TIME, 1, 8000}}};
    for (int lab = 0; lab < 20; ++lab) {
        SCOPED_TRACE("lab " + std::to_string(lab));
        const long long kind = t.Int(lab, "value0");
        switch (catalogue[lab].kind) {
        case ONE_TIME:
            EXPECT_TRUE(kind == 0 || (kind >= 3 && kind <= 7)) << kind;
            break;
        case LEVELED:
            EXPECT_EQ(kind, 1);
            EXPECT_GE(t.Int(lab, "value1"), 1);
            break;
        case CONSUMABLE:
            EXPECT_EQ(kind, 2);
            EXPECT_GE(t.Int(lab, "value1"), 1);
            EXPECT_GT(t.Double(lab, "value6"), 1.0);
            break;
        }
        EXPECT_EQ(t.Int(lab, "value4"), catalogue[lab].currency);
        const long long base = t.Int(lab, "value5");
        // Labs with 0 in the catalogue may be priced freely in the table, as long as the price is
        // above zero.
        if (catalogue[lab].fixedPrice > 0) {
            EXPECT_EQ(base, catalogue[lab].fixedPrice);
        } else {
            EXPECT_GT(base, 0);
        }
    }
    for (int lab : {7, 8, 9}) {
        EXPECT_GT(t.Int(lab, "value2"), 0) << "skill seconds of lab " << lab;
    }
    EXPECT_GT(t.Double(1, "value2"), 0.0);
    EXPECT_GT(t.Double(1, "value3"), 1.0);
    EXPECT_GT(t.Double(1, "value6"), 1.0);
    EXPECT_GE(t.Int(10, "value2"), 1);
    EXPECT_GE(t.Int(10, "value6"), 2);
    // The cube finder's cool-down loses 20 s a level and must stay positive at the top level.
    EXPECT_GT(t.Double(11, "value2") - 20.0 * t.Int(11, "value1"), 0.0);
}

// The quest chain with the rules that tie quests to planets and labs.
class QuestChain : public ::testing::Test {
protected:
    // Target and reward stay text because their meaning depends on the two kinds: a reward is a
    // lab number when rewardKind is 1 and an amount of gold when it is 0. The tests parse them
    // accordingly.
    struct Quest {
        int kind = -1;
        int param = 0;
        std::string target;
        int rewardKind = -1;
        std::string reward;
    };

    // Fills the quests, then the lab index built from them, then the depth bands. The assertions
    // are fatal, and GoogleTest skips the test body after a fatal failure in SetUp, so the tests
    // can index arQuest up to QUEST_CNT without checking again.
    void SetUp() override {
        const Table t("tables/quest.xml", "root/mineral/data");
        ASSERT_TRUE(t.IsLoaded());
        ASSERT_EQ(t.Size(), QUEST_CNT);
        for (int q = 0; q < QUEST_CNT; ++q) {
            Quest quest;
            quest.kind = static_cast<int>(t.Int(q, "value0"));
            quest.param = static_cast<int>(t.Int(q, "value1"));
            quest.target = t.Text(q, "value2");
            quest.rewardKind = static_cast<int>(t.Int(q, "value3"));
            quest.reward = t.Text(q, "value4");
            arQuest.push_back(quest);
        }
        // Going through the quests in order keeps each lab's list ascending, which lets OpenedAt()
        // take the front as the earliest opener.
        for (int q = 0; q < QUEST_CNT; ++q) {
            if (arQuest[q].rewardKind == 1) {
                const auto lab = ToInt(arQuest[q].reward);
                ASSERT_TRUE(lab.has_value()) << "quest " << q;
                arOpeners[static_cast<int>(*lab)].push_back(q);
            }
        }
        const Table res("tables/resources.xml", "root/resources/data");
        ASSERT_TRUE(res.IsLoaded());
        arBands = ReadBands(res);
    }

    // The quest index that opens a lab, or QUEST_CNT when none does.
    int OpenedAt(int lab) const {
        // QUEST_CNT lies past the last quest index, so a check of the form OpenedAt(lab) < q fails
        // by itself for a lab that no quest opens.
        const auto it = arOpeners.find(lab);
        return it == arOpeners.end() ? QUEST_CNT : it->second.front();
    }

    // The planet of the factory, cargo or depth quest at or before q: where the player is likely to be.
    int LikelyPlanet(int q) const {
        // Walks back to the nearest bound quest. For q = 10, quests 10 and 9 are unbound and 8 is
        // a depth quest of planet 1, so the answer is 1.
        for (int i = q; i >= 0; --i) {
            if (const auto p = BoundPlanet(i)) {
                return *p;
            }
        }
        return 0;
    }

    // Looks the quest up in the three index tables, or gives nullopt for a quest tied to no
    // planet. An index should stand in a single set, because the first match in the order factory,
    // cargo, depth wins.
    static std::optional<int> BoundPlanet(int q) {
        for (const auto* table : {&FACTORY, &CARGO, &DEPTH}) {
            for (int p = 0; p < PLANET_CNT; ++p) {
                if ((*table)[p].count(q) != 0) {
                    return p;
                }
            }
        }
        return std::nullopt;
    }

    // Gives the quest kind that the index tables demand at q: 3 for factory, 4 for cargo, 7 for
    // depth, or -1 when q is unbound.
    static int BoundKind(int q) {
        const std::array<std::pair<const std::array<std::set<int>, PLANET_CNT>*, int>, 3> kinds{
            {{&FACTORY, 3}, {&CARGO, 4}, {&DEPTH, 7}}};
        for (const auto& [table, kind] : kinds) {
            for (const auto& indexes : *table) {
                if (indexes.count(q) != 0) {
                    return kind;
                }
            }
        }
        return -1;
    }

    // Quest indexes by planet: the outer position is the planet, the set holds its quests. These
    // tables state where the bound quests must stand, so moving one in quest.xml means moving it
    // here too.
    inline static const std::array<std::set<int>, PLANET_CNT> FACTORY{{{25, 62, 89, 154, 179},
                                                                       {27, 70, 136, 157, 177},
                                                                       {31, 68, 111, 158, 188},
                                                                       {39, 99, 115, 197, 216},
                                                                       {48, 92, 147, 172, 234}}};
    inline static const std::array<std::set<int>, PLANET_CNT> CARGO{{{14, 73, 112, 116, 176},
                                                                     {60, 83, 133, 162, 233},
                                                                     {35, 102, 114, 144, 193},
                                                                     {53, 91, 121, 192, 228},
                                                                     {57, 94, 199, 214, 241}}};
    inline static const std::array<std::set<int>, PLANET_CNT> DEPTH{
        {{0, 40, 67, 107, 122, 135, 164, 195, 226},
         {8, 38, 100, 123, 145, 152, 198, 222},
         {19, 88, 131, 163, 206, 220, 231},
         {32, 66, 128, 142, 170, 208, 242},
         {45, 77, 120, 126, 138, 173, 204, 244}}};

    // Position equals quest index, which the index tables and the text rows rely on.
    std::vector<Quest> arQuest;
    // Lab number to the quests that open it, in ascending order. Labs without an opener have no
    // entry.
    std::map<int, std::vector<int>> arOpeners;
    std::array<Bands, PLANET_CNT> arBands{};
};

TEST_F(QuestChain, EveryRowParsesAsItsKindReadsIt) {
    for (int q = 0; q < QUEST_CNT; ++q) {
        SCOPED_TRACE("quest " + std::to_string(q));
        const Quest& quest = arQuest[q];
        ASSERT_TRUE(quest.kind >= 0 && quest.kind <= 35) << quest.kind;
        // Splits the kinds by how the target is read: whole numbers from 1 here, decimals for
        // kinds 5 and 7 below. Targets of the kinds from 13 up are not checked.
        if (quest.kind <= 4 || quest.kind == 6 || (quest.kind >= 8 && quest.kind <= 12)) {
            const auto target = ToInt(quest.target);
            ASSERT_TRUE(target.has_value()) << quest.target;
            EXPECT_GE(*target, 1);
        } else if (quest.kind == 5 || quest.kind == 7) {
            const auto target = ToDouble(quest.target);
            ASSERT_TRUE(target.has_value()) << quest.target;
            EXPECT_GT(*target, 0.0);
            // Depth targets share the 99999 ceiling that the band limits are held to; kind 5 has
            // its own.
            EXPECT_LE(*target, quest.kind == 7 ? 99999.0 : 1e15);
        }
        EXPECT_TRUE(quest.rewardKind >= 0 && quest.rewardKind <= 2) << quest.rewardKind;
        // The final quest's reward may be something other than a number, so it is left out of the
        // gold check.
        if (quest.rewardKind == 0 && q != FINAL_QUEST) {
            const auto gold = ToDouble(quest.reward);
            ASSERT_TRUE(gold.has_value()) << quest.reward;
            EXPECT_GT(*gold, 0.0);
        }
    }
}

// Checks both directions: quest 25 is listed under FACTORY and must have kind 3, and a quest in
// none of the tables must not have kind 3, 4 or 7.
TEST_F(QuestChain, PlanetBoundKindsStandExactlyAtTheirIndexes) {
    for (int q = 0; q < QUEST_CNT; ++q) {
        const int bound = BoundKind(q);
        const int kind = arQuest[q].kind;
        if (bound >= 0) {
            EXPECT_EQ(kind, bound) << "quest " << q;
        } else {
            EXPECT_TRUE(kind != 3 && kind != 4 && kind != 7) << "quest " << q << " has kind " << kind;
        }
        // Depth quests also carry their planet in param, which must agree with the table. With
        // bound equal to 7 the quest is in DEPTH, so BoundPlanet() has a value to dereference.
        if (kind == 7 && bound == 7) {
            EXPECT_EQ(arQuest[q].param, *BoundPlanet(q)) << "quest " << q;
        }
    }
}

TEST_F(QuestChain, EachQuestLabOpensOnceBeforeAnyQuestNeedsIt) {
    // The labs that a quest reward opens. For the other labs the expected number of openers is 0.
    const std::set<int> byQuest{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15};
    for (int lab = 0; lab < 20; ++lab) {
        const size_t openers = arOpeners.count(lab) != 0 ? arOpeners.at(lab).size() : 0;
        // count() on a set gives 0 or 1, so this one comparison catches a missing opener, a second
        // opener and an opener for a lab outside the set.
        EXPECT_EQ(openers, byQuest.count(lab)) << "lab " << lab;
    }
    // The loop above looks at labs 0 to 19 alone; this one catches rewards that name a lab beyond
    // that range.
    for (const auto& [lab, quests] : arOpeners) {
        EXPECT_TRUE(lab >= 0 && lab < 20) << "quest " << quests.front() << " opens lab " << lab;
    }
    for (int q = 0; q < QUEST_CNT; ++q) {
        const int kind = arQuest[q].kind;
        int needed = -1;
        // Kind minus 13 is the lab: kind 20 needs lab 7, and kind 32 gives 19, capped to 15. Kinds
        // 26 and 27 would map to labs 13 and 14, which are not among the quest-opened labs, so
        // they are left out.
        if (kind >= 13 && kind <= 32 && kind != 26 && kind != 27) {
            needed = std::min(kind - 13, 15); // labs 16..19 open by buying lab 15 and up
        } else if (kind == 11) {
            needed = 2; // only lab 2 lets a touch stop the rain
        } else if (kind == 34) {
            needed = 0; // cubes appear only with lab 0
        }
        if (needed >= 0) {
            // Strictly less, because a quest's reward comes after it is done: the quest that opens
            // a lab cannot itself depend on it.
            EXPECT_LT(OpenedAt(needed), q) << "quest " << q << " (kind " << kind << ") needs lab " << needed;
        }
    }
}

TEST_F(QuestChain, StarRefineryOpensOnce) {
    const auto cnt =
        std::count_if(arQuest.begin(), arQuest.end(), [](const Quest& q) { return q.rewardKind == 2; });
    EXPECT_EQ(cnt, 1);
}

TEST_F(QuestChain, LevelTargetsRespectTheLabAndPlanetLocks) {
    struct Line {
        int top;
        int lockedFrom; // first level behind a lab; above top when none
        int lab;
    };
    // Indexed by quest kind 0 to 4. The second line has no lock: its lockedFrom of 21 lies above
    // the top level, so a valid target does not reach the lab check.
    const std::array<Line, 5> lines{{{LINE_TOP, 5, 4},
                                     {LINE_TOP, LINE_TOP + 1, -1},
                                     {LINE_TOP, 10, 3},
                                     {PLANET_TOP, 15, 5},
                                     {PLANET_TOP, 20, 6}}};
    for (int q = 0; q < QUEST_CNT; ++q) {
        const int kind = arQuest[q].kind;
        if (kind <= 4) {
            // Text that does not parse becomes 0 and fails the range check below.
            const int target = static_cast<int>(ToInt(arQuest[q].target).value_or(0));
            const Line& line = lines[kind];
            EXPECT_TRUE(target >= 1 && target <= line.top) << "quest " << q << " target " << target;
            // For kind 0, a target of 4 passes without a lab, while 5 requires lab 4 to be opened
            // by an earlier quest.
            if (target >= line.lockedFrom) {
                EXPECT_LT(OpenedAt(line.lab), q) << "quest " << q << " asks level " << target;
            }
        }
        // Gaia opens at drill level 5, Hellawillis at engine level 10.
        if (const auto planet = BoundPlanet(q); planet && *planet >= 3) {
            // Uses the labs that lift the level locks in the table above: lab 4 for planet 3 and
            // lab 3 for planet 4.
            EXPECT_LT(OpenedAt(*planet == 3 ? 4 : 3), q) << "quest " << q << " on planet " << *planet;
        }
    }
}

TEST_F(QuestChain, DeliveredMineralsAreDrilledOnTheLikelyPlanet) {
    int deliveries = 0;
    for (int q = 0; q < QUEST_CNT; ++q) {
        if (arQuest[q].kind != 6) {
            continue;
        }
        ++deliveries;
        const int mineral = arQuest[q].param;
        // Fatal, because the mineral is used as an array index right after.
        ASSERT_TRUE(mineral >= 0 && mineral < MINERAL_CNT) << "quest " << q;
        const Bands& bands = arBands[LikelyPlanet(q)];
        // One band with a chance above zero is enough, whatever its depth.
        const bool drilled = std::any_of(bands.arChance.begin(), bands.arChance.end(),
                                         [mineral](const auto& band) { return band[mineral] > 0; });
        EXPECT_TRUE(drilled) << "quest " << q << " asks for mineral " << mineral << " not found on planet "
                             << LikelyPlanet(q);
    }
    // Without this the test would pass with nothing checked if the chain had no delivery quest.
    EXPECT_GT(deliveries, 0);
}

TEST_F(QuestChain, FinalQuestAsksForTheTopLevelOfALine) {
    const Quest& last = arQuest[FINAL_QUEST];
    // Kinds 0 to 2 are the lines that end at LINE_TOP; kinds 3 and 4 run to PLANET_TOP, so the
    // comparison below would not fit them.
    ASSERT_LE(last.kind, 2) << "the final quest is a shared-line level";
    EXPECT_EQ(ToInt(last.target).value_or(0), LINE_TOP);
}

TEST_F(QuestChain, DescriptionsNameTheTargetAndThePlanetInBothLanguages) {
    for (const char* file : {"texts/text_en.xml", "texts/text_ko.xml"}) {
        SCOPED_TRACE(file);
        const Table texts(file, "root/alarm/upgrade");
        ASSERT_TRUE(texts.IsLoaded());
        // The last description is row 846, so at least 847 rows are needed.
        ASSERT_GE(texts.Size(), QUEST_TEXT_FIRST + QUEST_CNT);
        for (int q = 0; q < QUEST_CNT; ++q) {
            const Quest& quest = arQuest[q];
            const std::string text = texts.Text(QUEST_TEXT_FIRST + q, "value");
            ASSERT_FALSE(Trim(text).empty()) << "quest " << q;
            // The text without its commas, so that "1,500" matches a target of 1500.
            std::string digits;
            std::copy_if(text.begin(), text.end(), std::back_inserter(digits),
                         [](char ch) { return ch != ','; });
            if (quest.kind <= 12) {
                const auto target = ToDouble(quest.target);
                ASSERT_TRUE(target.has_value());
                // Rounded to a whole number first, because to_string on a double would append
                // decimals that the text does not have.
                const std::string number = std::to_string(static_cast<long long>(std::llround(*target)));
                // A single repair, UFO, hero or rain reads as "a ...", not as a number.
                if (!(quest.kind >= 8 && quest.kind <= 11 && *target == 1.0)) {
                    EXPECT_NE(digits.find(number), std::string::npos) << "quest " << q << ": " << text;
                }
            }
            if (const auto planet = BoundPlanet(q)) {
                // Planet names occupy rows 419 to 423, right after the mineral names. A blank name
                // skips the check, since find would match an empty string in every text.
                const std::string name = Trim(texts.Text(419 + *planet, "value"));
                if (!name.empty()) {
                    EXPECT_NE(text.find(name), std::string::npos) << "quest " << q << ": " << text;
                }
            }
            if (quest.kind == 6) {
                // Mineral names start at row 401, so kind 17 is row 418. For kind 6, param is the
                // mineral to deliver.
                const std::string name = Trim(texts.Text(401 + quest.param, "value"));
                if (!name.empty()) {
                    EXPECT_NE(text.find(name), std::string::npos) << "quest " << q << ": " << text;
                }
            }
        }
    }
}

} // namespace
