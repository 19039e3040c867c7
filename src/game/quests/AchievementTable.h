#pragma once

#include <array>
#include <string_view>

// The 37 achievements by number: the constant naming each one's id on the game-services
// platform (also the settings key of that id), and for the counted ones the count at which
// they are complete (0 for the one-shot achievements).
struct AchievementTable {
    struct Entry {
        std::string_view name;
        int max;
    };
    static constexpr int COUNT = 37;
    static constexpr std::string_view LEADERBOARD = "leaderboard_space_rank";

    static const std::array<Entry, COUNT>& Entries();
    static bool IsCounted(int kind) { return kind >= 0 && kind < COUNT && Entries()[kind].max > 0; }
    // The progress a report carries, in percent, for the entry's current value; a number
    // outside the table reports 100.
    static float Percent(int kind, int value);
};
