#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <vector>

// The game controller's calls into controllers that are built beside it or later (tips,
// sound, workers, labs, quests, skills, adverts, achievements, tutorial, preview, help).
// Each is named after the operation it stands for; the scene wiring fills in those that
// exist. An unset call does nothing and an unset read gives a new game's value.
struct WorldLinks {
    // Sound controller.
    std::function<void(int idx)> PlayEffect;
    std::function<void(int stage)> SetBGM;
    // Tip controller.
    std::function<void(int idx)> SetEventTip;
    std::function<void(int idx)> SetEventTipOFF;
    std::function<void()> SetEventTipOFFAll;
    std::function<void()> AddTipMaxIdx;
    // Worker group: the product of the speed factors, the count by factory level, shown.
    std::function<void(float speed)> SetDelaySpeed;
    std::function<void()> SetWorker;
    std::function<void(bool isOn)> ShowWorkers;
    // Lab controller.
    std::function<void(int hKind, int mKind, double val)> AddHistory;
    std::function<void(const std::string& name)> LabShowPopup;
    std::function<void()> LabShowOff;
    std::function<void(int idx)> SelectMineralRefinery;
    // Preview controller.
    std::function<void(const std::string& name)> ShowPreview;
    std::function<void(const std::string& name)> PreviewShowPopup;
    std::function<void()> PreviewShowOff;
    // Quest controller.
    std::function<void()> SetQuestInfo;
    std::function<void()> CheckQuestComplete;
    std::function<std::vector<int>()> ShownQuests;
    std::function<int(int quest)> QuestKind;   // quest table column "value0"
    std::function<bool()> IsQuestTouchBlocked; // panel_not_touch shown
    std::function<void()> ShowStarRefineryBtn; // starRerineryBtn on, starRerineryMark off
    // Help controller.
    std::function<void()> ShowHelp;
    // Achievements controller.
    std::function<void(int kind)> UnlockAchievement;
    // Tutorial controller.
    std::function<int()> GetTutorialStep;
    std::function<void(int step)> SetStep;
    // Skill controllers: the three timed-skill multipliers and the one-touch skill.
    std::function<float()> SkillDrillSpeed;
    std::function<float()> SkillAutoSpeed;
    std::function<float()> SkillCargoSize;
    std::function<bool()> IsUseTouchSkill;
    // Advertising controller.
    std::function<void()> ShowInterstitial;
    // The platform key-value settings store ("reivew"); a write is also flushed.
    std::function<int(const std::string& key, int fallback)> GetSetting;
    std::function<void(const std::string& key, int value)> SetSetting;
    // Lab controller: dVal to the power powLv rounded up, at least one factor.
    std::function<double(double dVal, double powLv)> DoublePow;

    template <typename Fn, typename... Args> static void Call(const Fn& fn, Args&&... args) {
        if (fn) {
            fn(std::forward<Args>(args)...);
        }
    }
    template <typename R, typename Fn> static R Read(const Fn& fn, R fallback) {
        return fn ? fn() : fallback;
    }

    double Pow(double dVal, double powLv) const {
        if (DoublePow) {
            return DoublePow(dVal, powLv);
        }
        // Until the lab controller is wired: the same rule, so the store and rewards work.
        double result = dVal;
        for (double n = 1; n < powLv; n += 1) {
            result *= dVal;
        }
        return result;
    }
};
