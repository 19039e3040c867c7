#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The events' and settings' calls into controllers that are built beside the game
// controller or later (sound loops and mutes, quests, labs, adverts, achievements, the
// one-touch skill) and the configured store addresses. An unset call does nothing and an
// unset read gives a new game's value.
struct EventLinks {
    // Sound controller.
    std::function<void()> PlayUFO;
    std::function<void()> OffUFO;
    std::function<void()> PlayHERO;
    std::function<void()> OffHERO;
    std::function<void(bool isMute)> SetMuteBGM;
    std::function<void(bool isMute)> SetMuteEFFECT;
    // Quest controller: the counters of quest kinds 13 to 35, and the number of completed
    // quests its board shows (`textCompleteCount`).
    std::function<void(int kind)> CheckQuestState_13_35;
    std::function<float()> CompletedQuestCount;
    // Lab controller: the lab 11 cool-down in seconds.
    std::function<float()> GetLab11_Time;
    // Advertising controller.
    std::function<void(int kind)> ShowAd;
    // Achievements controller.
    std::function<void()> ShowAchievementUI;
    std::function<void(std::int64_t score)> ReportScore;
    std::function<void()> ShowLeaderboardUI;
    // One-touch skill: true at most once per repeat while it runs and a finger is held.
    std::function<bool()> IsOneSkillTouch;
    // A configured address by key (the key-value settings); "" when none is set.
    std::function<std::string(const std::string& key)> GetAddress;
};
