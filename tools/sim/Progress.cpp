/*
 * Turns successive looks at the game record into a dated list of milestones by comparing each look
 * with the state remembered from the one before. The first Watch sets most of that baseline; later
 * ones note what has been added and remember it, so nothing is noted twice. Sell taps and the
 * ending come in through calls of their own and feed the same state. A sample takes its quest
 * count from what Watch or NoteEnding last left, not from the record, so Watch has to run first
 * for the count to be current.
 */
#include "Progress.h"

#include <algorithm>

#include "game/data/GameDataManager.h"
#include "game/quests/QuestManager.h"

namespace {

// Seconds after a tap on the sell button within which gold coming in is that sale's.
constexpr double SALE_SECONDS = 2.0;
// The state index of a quest's completion.
constexpr std::size_t QUEST_STATUS = 2;

// A state list too short to hold the completion entry counts as unfinished. The quest index itself
// is not checked and must lie within arQuestState.
bool IsQuestFinished(const GameData& data, int quest) {
    const auto& state = data.arQuestState[std::size_t(quest)].state;
    return state.size() > QUEST_STATUS && state[QUEST_STATUS] == QuestManager::QUEST_COMPLETE_END;
}

// Takes the last bought entry of the first row, not the number of bought ones: with entries 0, 1
// and 3 bought and 2 not, the level is 4. 0 means that nothing is bought.
int BoughtLevel(const std::vector<GameDataState>& line) {
    if (line.empty()) {
        return 0;
    }
    int level = 0;
    for (std::size_t i = 0; i < line[0].state.size(); ++i) {
        if (line[0].state[i] >= GameDataManager::BUY_END_EQUIP) {
            level = int(i) + 1;
        }
    }
    return level;
}

int Highest(const std::vector<int>& levels) {
    return levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
}

} // namespace

std::array<int, 5> Progress::LineLevels(const GameData& data) {
    return {BoughtLevel(data.arDrillState), BoughtLevel(data.arPowerState), BoughtLevel(data.arEngineState),
            Highest(data.m_iFactoryLv), Highest(data.m_iCargoLv)};
}

int Progress::CountFinishedQuests(const GameData& data) {
    int count = 0;
    for (int q = 0; q < int(data.arQuestState.size()); ++q) {
        count += IsQuestFinished(data, q) ? 1 : 0;
    }
    return count;
}

void Progress::Note(double time, std::string event) {
    m_milestones.push_back({time, std::move(event)});
}

// Setting the flag here keeps a repeated call, or a later Watch, from counting the quest twice.
// Before the first Watch m_quests is empty and the call does nothing.
void Progress::NoteEnding(double time) {
    const std::size_t last = std::size_t(GameData::QUEST_CNT - 1);
    if (last < m_quests.size() && !m_quests[last]) {
        m_quests[last] = true;
        ++m_questsFinished;
        Note(time, "quest " + std::to_string(last));
    }
}

void Progress::Watch(const GameData& data, double time) {
    const std::array<int, 5> levels = LineLevels(data);
    const std::vector<int>& labStates =
        data.arLabState.empty() ? std::vector<int>() : data.arLabState[0].state;
    if (!isStarted) {
        // What a new game starts with is no milestone of the run.
        isStarted = true;
        m_levels = levels;
        m_lastGold = data.m_dUserGold;
        // These sizes hold for the whole run and bound the loops below, so arQuestState must not
        // get shorter later on.
        m_quests.assign(data.arQuestState.size(), false);
        m_labs.assign(labStates.size(), false);
        for (std::size_t i = 0; i < labStates.size(); ++i) {
            m_labs[i] = labStates[i] > 0;
        }
        for (int q = 0; q < int(m_quests.size()); ++q) {
            m_quests[std::size_t(q)] = IsQuestFinished(data, q);
        }
        m_questsFinished = CountFinishedQuests(data);
    }
    m_stars.Watch(data);
    // The last tap starts at -1, so gold gained before any tap is no sale. After a tap at 100.0 s,
    // a gain seen at 101.5 s counts and one at 102.5 s does not.
    if (!isSold && data.m_dUserGold > m_lastGold && m_lastSellTap >= 0.0 &&
        time - m_lastSellTap <= SALE_SECONDS) {
        isSold = true;
        Note(time, "first_sale");
    }
    m_lastGold = data.m_dUserGold;
    const int planet = std::clamp(data.m_iPlanetKind, 0, GameData::PLANET_CNT - 1);
    // The baseline leaves m_planets alone, so the planet of the very first look is noted as
    // reached too.
    if (!m_planets[std::size_t(planet)]) {
        m_planets[std::size_t(planet)] = true;
        Note(time, "planet " + std::to_string(planet));
    }
    bool isPurchase = false;
    for (std::size_t line = 0; line < levels.size(); ++line) {
        // One milestone for each level passed since the last look: a jump from 2 to 5 notes 3, 4
        // and 5 at the same time.
        for (int level = m_levels[line] + 1; level <= levels[line]; ++level) {
            Note(time, std::string("level ") + LINE_NAMES[line] + " " + std::to_string(level));
            isPurchase = true;
        }
        // Keeping the maximum means that a level which drops and rises again is not noted a second
        // time.
        m_levels[line] = std::max(m_levels[line], levels[line]);
    }
    for (std::size_t lab = 0; lab < std::min(labStates.size(), m_labs.size()); ++lab) {
        if (!m_labs[lab] && labStates[lab] > 0) {
            m_labs[lab] = true;
            isPurchase = true;
            if (!isLabBought) {
                isLabBought = true;
                Note(time, "first_lab");
            }
            Note(time, "lab " + std::to_string(lab));
        }
    }
    if (isPurchase && !isBought) {
        isBought = true;
        // The purchase comes first in the table, before the levels or the lab it bought.
        auto first = std::find_if(m_milestones.begin(), m_milestones.end(), [time](const Milestone& m) {
            return m.time == time && (m.event.starts_with("level ") || m.event == "first_lab");
        });
        // isPurchase is set only beside a level or lab noted in this call with this same time, so
        // the exact comparison of times finds its entry.
        m_milestones.insert(first, {time, "first_purchase"});
    }
    for (int q = 0; q < int(m_quests.size()); ++q) {
        if (!m_quests[std::size_t(q)] && IsQuestFinished(data, q)) {
            m_quests[std::size_t(q)] = true;
            ++m_questsFinished;
            Note(time, "quest " + std::to_string(q));
        }
    }
}

void Progress::AddSample(const GameData& data, double time) {
    Sample sample{time, data.m_dUserGold, {}, m_questsFinished};
    // Planets without an entry in m_dMeter keep the depth 0 that the sample starts with.
    for (std::size_t p = 0; p < sample.depthKm.size() && p < data.m_dMeter.size(); ++p) {
        sample.depthKm[p] = data.m_dMeter[p] / 1000.0;
    }
    m_samples.push_back(sample);
}
