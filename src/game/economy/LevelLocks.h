#pragma once

#include "game/state/GameData.h"

// The level locks of an equipment line, over one record of purchase states (entry i holds
// level i + 1). A level counts as bought when its state is above 1; bought levels are never
// changed here.
namespace LevelLocks {

// The labs that open the higher levels of a line, and the first entry each keeps locked;
// the power line has only the last-level rule.
inline constexpr int LAB_DRILL = 4;
inline constexpr int LAB_ENGINE = 3;
inline constexpr int LAB_FACTORY = 5;
inline constexpr int LAB_CARGO = 6;
inline constexpr int LOCK_DRILL = 4;
inline constexpr int LOCK_ENGINE = 9;
inline constexpr int LOCK_FACTORY = 14;
inline constexpr int LOCK_CARGO = 19;

// The last level opens only once every other level is bought.
void CheckBodyOpen(GameDataState& record);

// Levels from entry `stLv` on stay locked until the line's lab is bought; once it is, they
// open and the last-level rule applies.
void CheckLabOpen(bool isLabBought, int stLv, GameDataState& record);

} // namespace LevelLocks
