#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/state/GameData.h"

// Where the run's stars came from and what they went on, told apart by what the record shows
// in the same frame as the change: a lab bought, the lab history's newest entry (the cube's and
// the hero's rewards, the refinery), the one-touch level, gold from the store.
class StarLedger {
public:
    struct Line {
        double stars = 0.0;
        int times = 0;
    };

    void Watch(const GameData& data);

    const std::map<std::string, Line>& Earned() const { return m_earned; }
    const std::map<std::string, Line>& Spent() const { return m_spent; }
    double TotalEarned() const;
    double TotalSpent() const;

private:
    std::string SourceOf(const GameData& data, double stars) const;
    std::string UseOf(const GameData& data) const;

    bool isStarted = false;
    double m_stars = 0.0;
    double m_gold = 0.0;
    int m_oneTouchLevel = 0;
    std::vector<int> m_labStates;
    std::optional<GameHistoryData> m_newest;
    std::map<std::string, Line> m_earned;
    std::map<std::string, Line> m_spent;
};
