#pragma once

#include <array>
#include <string_view>

// Relative paths of the content files the game reads, and the row paths inside them.
namespace ContentFiles {

inline constexpr std::string_view DRILL = "tables/drill.xml";
inline constexpr std::string_view POWER = "tables/power.xml";
inline constexpr std::string_view ENGINE = "tables/engine.xml";
inline constexpr std::string_view FACTORY = "tables/factory.xml";
inline constexpr std::string_view CARGO = "tables/cargo.xml";
inline constexpr std::string_view RESOURCES = "tables/resources.xml";
inline constexpr std::string_view MINERAL = "tables/mineral.xml";
inline constexpr std::string_view RESEARCH = "tables/research.xml";
inline constexpr std::string_view QUEST = "tables/quest.xml";
inline constexpr std::string_view TEXT_EN = "texts/text_en.xml";
inline constexpr std::string_view TEXT_KO = "texts/text_ko.xml";
inline constexpr std::string_view TITLE_EN = "texts/title_en.xml";
inline constexpr std::string_view TITLE_KO = "texts/title_ko.xml";

// The power and engine tables share the drill table's row path.
inline constexpr std::string_view ROWS_LINE = "root/drill/data";
inline constexpr std::string_view ROWS_FACTORY = "root/factory/data";
inline constexpr std::string_view ROWS_CARGO = "root/depot/data";
inline constexpr std::string_view ROWS_RESOURCES = "root/resources/data";
inline constexpr std::string_view ROWS_MINERAL = "root/mineral/data";
inline constexpr std::string_view ROWS_RESEARCH = "root/research/data";
// The quest table keeps the mineral table's row path.
inline constexpr std::string_view ROWS_QUEST = "root/mineral/data";
inline constexpr std::string_view ROWS_TEXT = "root/alarm/upgrade";

// Factory and cargo rows: planet × 100 + level, levels 0..35; the rows between the
// planet blocks are never read.
inline constexpr int PLANET_ROW_STRIDE = 100;
inline constexpr int PLANET_LEVEL_CNT = 36;
// Resources rows: a block of 50 per planet, of which the first 19 are read.
inline constexpr int RESOURCE_ROW_STRIDE = 50;
inline constexpr int RESOURCE_ROW_CNT = 19;

// The six mineral requirement pairs of an equipment row: kind column, count column.
inline constexpr std::array<std::array<std::string_view, 2>, 6> REQUIRE_PAIRS{{
    {"upgradeRequire1", "upgradeRequire2"},
    {"upgradeRequire3", "upgradeRequire4"},
    {"upgradeRequire5", "upgradeRequire6"},
    {"upgradeRequire7", "upgradeRequire8"},
    {"upgradeRequire9", "upgradeRequire10"},
    {"upgradeRequire11", "upgradeRequire12"},
}};

} // namespace ContentFiles
