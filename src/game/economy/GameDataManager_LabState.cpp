/*
 * Reads and writes lab levels, all kept in the single block arLabState[0], and derives a skill's
 * duration from its level.
 */
#include <algorithm>

#include "game/data/GameDataManager.h"

int GameDataManager::GetLabState(int idx) const {
    return gameData.arLabState[0].state[idx];
}

void GameDataManager::SetLabState(int idx, int val) {
    gameData.arLabState[0].state[idx] = val;
}

void GameDataManager::AddSetLabState(int idx, int val) {
    gameData.arLabState[0].state[idx] += val;
}

std::array<int, 2> GameDataManager::GetSkillMinSec(int idx) const {
    // Level 0 counts as level 1. At level 3 with a table value of 45, the total is 135 seconds,
    // returned as {2, 15}.
    const int level = std::max(GetLabState(idx), 1);
    const int total = level * GetResarchValue(idx, "value2").ToInt();
    return {total / 60, total % 60};
}
