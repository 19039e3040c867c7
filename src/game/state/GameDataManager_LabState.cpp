/*
 * Reads and changes the lab levels, kept in the first entry of arLabState, and starts the timed
 * skills 7, 8 and 9. Starting one derives its running time from the lab level and stores its end
 * times as text. Indexes are not checked, so callers must pass valid ones.
 */
#include <algorithm>
#include <chrono>

#include "game/data/GameDataManager.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/Services.h"

namespace {

// Use state of a skill that has just started.
constexpr int SKILL_RUNNING = 1;

} // namespace

int GameDataManager::GetLabState(int idx) const {
    return gameData.arLabState[0].state[idx];
}

void GameDataManager::SetLabState(int idx, int val) {
    gameData.arLabState[0].state[idx] = val;
}

void GameDataManager::AddSetLabState(int idx, int val) {
    gameData.arLabState[0].state[idx] += val;
}

// A level below 1 counts as 1. Level 3 with a value2 of 30 gives 90 seconds, returned as {1, 30}.
std::array<int, 2> GameDataManager::GetSkillMinSec(int idx) const {
    const int level = std::max(GetLabState(idx), 1);
    const int total = level * GetResarchValue(idx, "value2").ToInt();
    return {total / 60, total % 60};
}

void GameDataManager::SetSkillTimeVer2(int idx, int state) {
    using namespace std::chrono;
    const sys_seconds now = floor<seconds>(GetServices().clock->UtcNow());

    struct SkillTimes {
        int lab;
        int GameData::*useState;
        Text GameData::*end;
        Text GameData::*delayEnd;
        minutes coolDown;
    };
    static constexpr SkillTimes SKILLS[] = {
        {9, &GameData::m_iUseStateLab9, &GameData::m_sTimeLab9, &GameData::m_sTimeLabDelay9, hours{1}},
        {8, &GameData::m_iUseStateLab8, &GameData::m_sTimeLab8, &GameData::m_sTimeLabDelay8, minutes{10}},
        {7, &GameData::m_iUseStateLab7, &GameData::m_sTimeLab7, &GameData::m_sTimeLabDelay7, minutes{5}},
    };
    for (const SkillTimes& skill : SKILLS) {
        if (skill.lab != idx) {
            continue;
        }
        gameData.*skill.useState = state;
        // Other states leave both stored times untouched.
        if (state != SKILL_RUNNING) {
            return;
        }
        const auto [min, sec] = GetSkillMinSec(idx);
        const sys_seconds end = now + minutes{min} + seconds{sec};
        gameData.*skill.end = DateTimeText::Format(end);
        // The cool-down counts from the end of the run: skill 7 started at 12:00:00 for 90 seconds
        // ends at 12:01:30 and is free at 12:06:30.
        gameData.*skill.delayEnd = DateTimeText::Format(end + skill.coolDown);
        return;
    }
}
