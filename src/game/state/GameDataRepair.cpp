#include "game/state/GameDataRepair.h"

#include <algorithm>
#include <type_traits>

#include "game/state/GameDataFields.h"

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

namespace {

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

std::string RangeFault(const char* name, int value, int maximum) {
    if (value < 0 || value > maximum) {
        return std::string(name) + " is " + std::to_string(value) + ", outside 0.." + std::to_string(maximum);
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
    std::string fault = RangeFault("m_iPlanetKind", data.m_iPlanetKind, GameData::PLANET_CNT - 1);
    for (const auto& [name, level] :
         {std::pair{"m_iEngineLv", data.m_iEngineLv}, std::pair{"m_iPowerLv", data.m_iPowerLv},
          std::pair{"m_iDrillLv", data.m_iDrillLv}}) {
        if (fault.empty()) {
            fault = RangeFault(name, level, GameData::LINE_LEVEL_CNT);
        }
    }
    for (int planet = 0; planet < GameData::PLANET_CNT && fault.empty(); ++planet) {
        fault = RangeFault("m_iFactoryLv", data.m_iFactoryLv[size_t(planet)], GameData::FC_LEVEL_CNT);
        if (fault.empty()) {
            fault = RangeFault("m_iCargoLv", data.m_iCargoLv[size_t(planet)], GameData::FC_LEVEL_CNT);
        }
    }
    return fault;
}
