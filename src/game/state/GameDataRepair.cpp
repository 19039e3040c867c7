#include "game/state/GameDataRepair.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "game/state/GameDataFields.h"
#include "game/state/RecordClamp.h"

namespace {

// The one-touch skill's highest level.
constexpr int ONE_SKILL_MAX_LEVEL = 50;

} // namespace

void GameDataRepair::RepairOneSkillLevel(GameData& data) {
    data.m_iOneSkillLevel = std::clamp(data.m_iOneSkillLevel, 1, ONE_SKILL_MAX_LEVEL);
}

void GameDataRepair::RepairSkillUseStates(GameData& data) {
    for (int* state : {&data.m_iUseStateLab7, &data.m_iUseStateLab8, &data.m_iUseStateLab9}) {
        if (*state < 0 || *state > 2) {
            *state = 0;
        }
    }
}

void GameDataRepair::RepairLabChain(GameData& data) {
    std::vector<int>& labs = data.arLabState[0].state;
    for (int i = 15; i <= 18; ++i) {
        if (labs[size_t(i)] >= 1 && labs[size_t(i) + 1] < 0) {
            labs[size_t(i) + 1] = 0;
        }
    }
}

void GameDataRepair::RepairQuestIndexes(GameData& data) {
    for (size_t i = 0; i < data.arQuestState.size(); ++i) {
        std::vector<double>& state = data.arQuestState[i].state;
        if (!state.empty()) {
            state[0] = static_cast<double>(i);
        }
    }
}

namespace {

constexpr int BUY_STATE_MIN = 0; // not bought
constexpr int BUY_STATE_MAX = 4; // bought and in use
constexpr float MAX_KM = 99999;
constexpr int NEW_GAME_TIPS = 15;
constexpr int MAX_TIPS = 100;
constexpr size_t MAX_TIME_TEXT = 64;
constexpr size_t MAX_HISTORY_TEXT = 256;
// A history entry's icon that is neither a mineral, gold (-1) nor stars (-2).
constexpr int ICON_NONE = -3;

template <class T> std::string LengthFault(const char* name, const T& value, const T& expected) {
    if constexpr (std::is_same_v<T, std::vector<GameHistoryData>>) {
        return {}; // the log grows and shrinks; the game caps it itself
    } else if constexpr (requires { value.size(); }) {
        if (value.size() != expected.size()) {
            return std::string(name) + " has " + std::to_string(value.size()) + " entries, not " +
                   std::to_string(expected.size());
        }
        if constexpr (requires { value[0].state; }) {
            for (size_t i = 0; i < value.size(); ++i) {
                if (value[i].state.size() != expected[i].state.size()) {
                    return std::string(name) + "[" + std::to_string(i) + "] has " +
                           std::to_string(value[i].state.size()) + " entries, not " +
                           std::to_string(expected[i].state.size());
                }
            }
        }
    }
    return {};
}

} // namespace

std::string GameDataRepair::CheckShape(const GameData& data) {
    static const GameData fresh;
    for (const GameDataField& field : GAME_DATA_FIELDS) {
        std::string fault = std::visit(
            [&](auto member) { return LengthFault(field.name, data.*member, fresh.*member); }, field.member);
        if (!fault.empty()) {
            return fault;
        }
    }
    return {};
}

void GameDataRepair::RepairRanges(GameData& data) {
    using namespace RecordClamp;
    // Money and counts only ever grow from 0; the largest double stays printable.
    constexpr double MAX_AMOUNT = std::numeric_limits<double>::max();
    Int(data.m_iPlanetKind, 0, GameData::PLANET_CNT - 1);
    Real(data.m_dUserGold, 0.0, MAX_AMOUNT);
    Real(data.m_dUserStar, 0.0, MAX_AMOUNT);
    Real(data.m_dTouchCount, 0.0, MAX_AMOUNT);
    Ints(data.m_iFactoryLv, 0, GameData::FC_LEVEL_CNT);
    Ints(data.m_iCargoLv, 0, GameData::FC_LEVEL_CNT);
    Int(data.m_iEngineLv, 0, GameData::LINE_LEVEL_CNT);
    Int(data.m_iPowerLv, 0, GameData::LINE_LEVEL_CNT);
    Int(data.m_iDrillLv, 0, GameData::LINE_LEVEL_CNT);
    for (auto* list : {&data.arFactoryState, &data.arCargoState, &data.arEngineState, &data.arPowerState,
                       &data.arDrillState}) {
        States(*list, BUY_STATE_MIN, BUY_STATE_MAX);
    }
    // Kilometres up to 99999, the metres below 1000, and their total.
    Reals(data.m_fKMeter, 0.0f, MAX_KM);
    Reals(data.m_fMeter1000, 0.0f, std::nextafter(1000.0f, 0.0f));
    Reals(data.m_dMeter, 0.0, double(MAX_KM) * 1000 + 1000);
    States(data.arMineralState, 0, std::numeric_limits<int>::max());
    States(data.arMineralRock, 0, 1);
    Ints(data.gameSetting, 0, 1);
    Real(data.m_fLab11Time, 0.0f, std::numeric_limits<float>::max());
    Int(data.m_iLab1GoldSaveState, 0, 1);
    Int(data.m_iTipMaxIdx, NEW_GAME_TIPS, MAX_TIPS);
    // The touch milestone texts start over at the first.
    if (data.m_iHistoryTouchIdx < 0 || data.m_iHistoryTouchIdx > 2) {
        data.m_iHistoryTouchIdx = 0;
    }
    Int(data.m_iOpState, 0, 1);
    Int(data.m_iStarRefineryState, 0, 2);
    Int(data.m_iTutorial, 0, 1);
    for (size_t i = 0; i < data.m_iAchievement.size(); ++i) {
        // Counted achievements hold their count, or -1 once unlocked; the others 0 or 1.
        const bool counted = i == 2 || (i >= 25 && i <= 30);
        Int(data.m_iAchievement[i], counted ? -1 : 0, counted ? std::numeric_limits<int>::max() : 1);
    }
    for (Text* time : {&data.m_sTimeLab7, &data.m_sTimeLab8, &data.m_sTimeLab9, &data.m_sTimeLabDelay7,
                       &data.m_sTimeLabDelay8, &data.m_sTimeLabDelay9, &data.m_sTimeLab1}) {
        // A time text is some twenty characters; a longer one is no time the game wrote.
        if (time->has_value() && (*time)->size() > MAX_TIME_TEXT) {
            *time = std::string();
        }
    }
    if (data.arLabHistoryData.size() > size_t(GameData::HISTORY_MAX)) {
        data.arLabHistoryData.resize(size_t(GameData::HISTORY_MAX));
    }
    for (GameHistoryData& entry : data.arLabHistoryData) {
        // Negative icons stand for gold, stars or nothing; the others are mineral kinds, and
        // one no mineral has shows nothing rather than some other mineral.
        if (entry.m_iMineralIcon >= GameData::MINERAL_CNT) {
            entry.m_iMineralIcon = ICON_NONE;
        }
        Int(entry.m_iMineralCnt, 0, std::numeric_limits<int>::max());
        for (Text* text :
             {&entry.textInfo, &entry.textTime, &entry.textGold, &entry.textStar, &entry.textMineral}) {
            Cut(*text, MAX_HISTORY_TEXT);
        }
    }
}
