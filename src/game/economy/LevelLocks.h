#pragma once

#include "game/state/GameData.h"

// The level locks of an equipment line, over one record of purchase states (entry i holds
// level i + 1). A level counts as bought when its state is above 1; bought levels are never
// changed here.
namespace LevelLocks {

// The last level opens only once every other level is bought.
void CheckBodyOpen(GameDataState& record);

// Levels from entry `stLv` on stay locked until the line's lab is bought; once it is, they
// open and the last-level rule applies.
void CheckLabOpen(bool isLabBought, int stLv, GameDataState& record);

} // namespace LevelLocks
