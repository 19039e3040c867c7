/*
 * Keeps a book of star gains and losses by comparing each record with the one seen before. Watch
 * finds the change, SourceOf or UseOf names its cause from what else changed, and the amount goes
 * to that name's line. The remembered values are replaced only after that, since both methods need
 * the old ones.
 */
#include "StarLedger.h"

#include <charconv>

namespace {

constexpr int HISTORY_HERO = 8;
constexpr int HISTORY_CUBE = 9;
constexpr int HISTORY_REFINERY = 18;
constexpr int ICON_STARS = -2;
// Every rewarded advert pays this many stars.
constexpr double ADVERT_STARS = 5.0;

const std::vector<int>& LabStates(const GameData& data) {
    // Static, so the returned reference stays valid when there is no lab entry.
    static const std::vector<int> none;
    return data.arLabState.empty() ? none : data.arLabState[0].state;
}

double Sum(const std::map<std::string, StarLedger::Line>& lines) {
    double sum = 0.0;
    for (const auto& [name, line] : lines) {
        sum += line.stars;
    }
    return sum;
}

} // namespace

double StarLedger::TotalEarned() const {
    return Sum(m_earned);
}

double StarLedger::TotalSpent() const {
    return Sum(m_spent);
}

std::string StarLedger::SourceOf(const GameData& data, double stars) const {
    // A cube or hero reward writes its entry in the frame that pays it; the advert writes none.
    if (!data.arLabHistoryData.empty() && data.arLabHistoryData.front() != m_newest) {
        const GameHistoryData& entry = data.arLabHistoryData.front();
        const std::string text = entry.textStar.value_or("");
        double shown = 0.0;
        // Text that does not begin with a number leaves 0 here, which cannot match, because Watch
        // passes only gains above 0.
        std::from_chars(text.data(), text.data() + text.size(), shown);
        if (entry.m_iMineralIcon == ICON_STARS && shown == stars) {
            if (entry.m_iKind == HISTORY_CUBE) {
                return "treasure cubes";
            }
            if (entry.m_iKind == HISTORY_HERO) {
                return "hero";
            }
        }
    }
    // A new entry that shows another amount or kind also ends up here, where the amount alone
    // decides.
    return stars == ADVERT_STARS ? "adverts" : "other";
}

std::string StarLedger::UseOf(const GameData& data) const {
    const std::vector<int>& states = LabStates(data);
    // The order of the tests settles which use is named when several values changed at once; labs
    // come first.
    for (std::size_t lab = 0; lab < states.size() && lab < m_labStates.size(); ++lab) {
        if (states[lab] > m_labStates[lab]) {
            return "lab " + std::to_string(lab);
        }
    }
    if (data.m_iOneSkillLevel > m_oneTouchLevel) {
        return "one-touch skill level";
    }
    // Batches bought in a row leave equal entries: the newest entry's kind is what tells.
    if (!data.arLabHistoryData.empty() && data.arLabHistoryData.front().m_iKind == HISTORY_REFINERY) {
        return "refinery";
    }
    if (data.m_dUserGold > m_gold) {
        return "store gold";
    }
    return "skill recharge and other";
}

void StarLedger::Watch(const GameData& data) {
    // The first call only sets the starting point, so stars already held are not booked as earned.
    // Later calls see the net change: going from 20 to 25 books 5.
    if (isStarted && data.m_dUserStar > m_stars) {
        Line& line = m_earned[SourceOf(data, data.m_dUserStar - m_stars)];
        line.stars += data.m_dUserStar - m_stars;
        ++line.times;
    } else if (isStarted && data.m_dUserStar < m_stars) {
        Line& line = m_spent[UseOf(data)];
        line.stars += m_stars - data.m_dUserStar;
        ++line.times;
    }
    isStarted = true;
    m_stars = data.m_dUserStar;
    m_gold = data.m_dUserGold;
    m_oneTouchLevel = data.m_iOneSkillLevel;
    m_labStates = LabStates(data);
    m_newest = data.arLabHistoryData.empty() ? std::nullopt : std::optional(data.arLabHistoryData.front());
}
