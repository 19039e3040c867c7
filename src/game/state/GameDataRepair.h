#pragma once

#include <string>

#include "game/state/GameData.h"

// Mending a record read from a file before the game uses it.
struct GameDataRepair {
    // Files written before the one-touch skill had levels read 0; the skill starts at 1. A
    // level above the highest, 50, is lowered to it.
    static void RepairOneSkillLevel(GameData& data);
    // A skill use state other than ready (0), active (1) or recharging (2) becomes ready.
    static void RepairSkillUseStates(GameData& data);
    // A bought lab among 15..18 opens the next one when that one is still locked. One
    // ascending pass: it opens the lab after each bought one and does not cascade further.
    static void RepairLabChain(GameData& data);
    // Each quest entry's stored index is its position in the list, whatever the file says,
    // since the game uses it as a table row and an array index.
    static void RepairQuestIndexes(GameData& data);
    // Why the record cannot be used at all: a list or array whose length is not a new
    // game's. Empty when the record has the shape the game needs.
    static std::string CheckShape(const GameData& data);
    // Brings every value the game counts, indexes, divides or loops by into its sound
    // range, silently: NaN reads 0, anything else goes to the nearest value in range, and
    // over-long texts are cut. The record must have passed CheckShape.
    static void RepairRanges(GameData& data);
};
