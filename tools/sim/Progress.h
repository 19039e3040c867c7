#pragma once

#include <array>
#include <string>
#include <vector>

#include "StarLedger.h"
#include "game/state/GameData.h"

// The milestones of a run and the figures over time, read from the record (never written):
// the first sale and purchase, the first lab, each planet reached, each quest finished, each
// level of each line, each lab. Times are seconds of game time since the new game.
class Progress {
public:
    static constexpr std::array<const char*, 5> LINE_NAMES{"drill", "power", "engine", "factory", "cargo"};

    struct Milestone {
        double time;
        std::string event;
    };
    // One sample of the figures the plots draw.
    struct Sample {
        double time;
        double gold;
        std::array<double, GameData::PLANET_CNT> depthKm;
        int questsFinished;
    };

    // Compares the record with what was seen before and notes what is new.
    void Watch(const GameData& data, double time);
    // The player tapped the sell button: gold that comes in soon after is a sale.
    void NoteSellTap(double time) { m_lastSellTap = time; }
    // The ending is on the screen: the final quest, which keeps its status when taken, is
    // finished with it.
    void NoteEnding(double time);
    void AddSample(const GameData& data, double time);
    void AddStall(double time) { m_milestones.push_back({time, "stall"}); }

    const std::vector<Milestone>& Milestones() const { return m_milestones; }
    const StarLedger& Stars() const { return m_stars; }
    const std::vector<Sample>& Samples() const { return m_samples; }
    double LastMilestoneTime() const { return m_milestones.empty() ? 0.0 : m_milestones.back().time; }
    int QuestsFinished() const { return m_questsFinished; }
    bool IsChainFinished() const { return m_questsFinished >= GameData::QUEST_CNT; }

    static int CountFinishedQuests(const GameData& data);

private:
    void Note(double time, std::string event);
    // The level each line has reached: the highest bought level of drill, power and engine,
    // the highest factory and cargo level over the planets.
    static std::array<int, 5> LineLevels(const GameData& data);

    bool isStarted = false;
    bool isSold = false;
    bool isBought = false;
    bool isLabBought = false;
    double m_lastSellTap = -1.0;
    double m_lastGold = 0.0;
    std::array<int, 5> m_levels{};
    std::array<bool, GameData::PLANET_CNT> m_planets{};
    std::vector<bool> m_quests;
    std::vector<bool> m_labs;
    int m_questsFinished = 0;
    std::vector<Milestone> m_milestones;
    std::vector<Sample> m_samples;
    StarLedger m_stars;
};
