#pragma once

#include <optional>
#include <string>
#include <string_view>

// How a kind of player plays: how often they are there, how busy their fingers are and which
// parts of the game they bother with.
struct Profile {
    std::string name;
    // Seconds the game stays open each time it is opened, and the seconds between openings;
    // 0 for both keeps it open for the whole run.
    double sessionSeconds = 0.0;
    double breakSeconds = 0.0;
    // Taps on the ground per second while nothing else is to be done (0: never).
    double tapsPerSecond = 0.0;
    // Seconds between two looks at the screen.
    double lookSeconds = 0.1;
    // Seconds between two visits to each shop (the upgrades, the labs).
    double shopSeconds = 20.0;
    bool isEquipping = true;
    bool isBuyingLabs = true;
    // Every profile reads the quest board and works towards what it shows; these say what a
    // player does besides.
    bool isTakingQuests = true;
    // Cubes, the UFO, the hero, breakdowns and the free stars.
    bool isPlayingEvents = true;
    // Game time without a new milestone after which the run gives up as stalled.
    double stallSeconds = 3.0 * 3600.0;

    bool IsAlwaysOpen() const { return sessionSeconds <= 0.0; }

    // The profile of that name: "active", "casual" or "idle".
    static std::optional<Profile> Named(std::string_view name);
};
