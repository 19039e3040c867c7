/*
 * Holds the achievements in number order and turns a counted one's current value into a report
 * percentage. An achievement's number is its position in the list, so a number must pass IsCounted
 * before Percent uses it as an index.
 */
#include "game/quests/AchievementTable.h"

const std::array<AchievementTable::Entry, AchievementTable::COUNT>& AchievementTable::Entries() {
    // Inserting or reordering rows renumbers the achievements after them. A list longer than COUNT
    // does not compile, while a shorter one would leave trailing entries with an empty name and a
    // max of 0.
    static constexpr std::array<Entry, COUNT> ENTRIES{{
        {"achievement_complete_tutorial", 0},
        {"achievement_basics_of_stratovex", 0},
        {"achievement_quest_master", 100},
        {"achievement_purchase_and_equip_drill_no2", 0},
        {"achievement_purchase_and_equip_drill_no20", 0},
        {"achievement_purchase_and_equip_body_no3", 0},
        {"achievement_purchase_and_equip_body_no15", 0},
        {"achievement_purchase_and_equip_engine_no6", 0},
        {"achievement_purchase_and_equip_engine_no10", 0},
        {"achievement_build_a_factory_in_stone_planet_1", 0},
        {"achievement_build_a_factory_in_stone_planet_2", 0},
        {"achievement_build_a_factory_in_drakiron_planet_1", 0},
        {"achievement_build_a_factory_in_drakiron_planet_2", 0},
        {"achievement_build_a_factory_in_dryope_planet_1", 0},
        {"achievement_build_a_factory_in_dryope_planet_2", 0},
        {"achievement_build_a_factory_in_gaia_planet_1", 0},
        {"achievement_build_a_factory_in_gaia_planet_2", 0},
        {"achievement_build_a_factory_in_hellawillis_planet_1", 0},
        {"achievement_build_a_factory_in_hellawillis_planet_2", 0},
        {"achievement_build_a_depot_in_stone_planet", 0},
        {"achievement_build_a_depot_in_drakiron_planet", 0},
        {"achievement_build_a_depot_in_dryope_planet", 0},
        {"achievement_build_a_depot_in_gaia_planet", 0},
        {"achievement_build_a_depot_in_hellawillis_planet", 0},
        {"achievement_rich_with_stars", 0},
        {"achievement_no_more_worries", 10},
        {"achievement_turrets_in_position", 10},
        {"achievement_a_hero_indeed", 10},
        {"achievement_the_best_engineer", 50},
        {"achievement_a_fortified_stronghold", 100},
        {"achievement_space_sheriff", 100},
        {"achievement_conqueror_of_stone_planet", 0},
        {"achievement_conqueror_of_darkiron_planet", 0},
        {"achievement_conqueror_of_dryope_planet", 0},
        {"achievement_conqueror_of_gaia_planet", 0},
        {"achievement_conqueror_of_hellawillis_planet", 0},
        {"achievement_touch_touch", 0},
    }};
    return ENTRIES;
}

float AchievementTable::Percent(int kind, int value) {
    // This test also keeps the index inside the table and a max of 0 out of the division below.
    if (!IsCounted(kind)) {
        return 100.0f;
    }
    // Both sides become float first, since integer division would give 0 until the count is
    // reached: entry 25 has a max of 10, so a value of 4 gives 40.
    return float(value) / float(Entries()[kind].max) * 100.0f;
}
