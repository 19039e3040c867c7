/*
 * Binds the name of each saved member to a pointer to that member, so code can handle a whole
 * record without naming its members. A walker loops over a table, passes the variant to std::visit
 * with a generic lambda, and applies the pointer to its own record as data.*member. The member's
 * type then picks the overload or the constexpr branch that handles it.
 */
#pragma once

#include <array>
#include <variant>

#include "game/state/GameData.h"

// The members of the record as data, in save-file order, so that the file, the JSON form
// and the comparisons walk one list instead of 44 hand-written lines each.
struct GameDataField {
    using Member =
        std::variant<int GameData::*, double GameData::*, float GameData::*, Text GameData::*,
                     std::vector<int> GameData::*, std::vector<double> GameData::*,
                     std::vector<float> GameData::*, std::vector<GameDataState> GameData::*,
                     std::vector<GameDataQuestState> GameData::*, std::vector<GameHistoryData> GameData::*>;
    // Written as the JSON key and matched exactly on reading, so after a change of spelling, JSON
    // written before it no longer reads.
    const char* name;
    Member member;
};

// The same scheme for one entry of the history log. The JSON writer treats whatever is not an int
// as a Text, so a third member type needs its own alternative here and its own branch there.
struct GameHistoryField {
    using Member = std::variant<int GameHistoryData::*, Text GameHistoryData::*>;
    const char* name;
    Member member;
};

// The size must match the rows. One row too many does not compile, but one too few leaves a last
// entry with a null name and a null member pointer, which the walkers would then use.
inline constexpr std::array<GameDataField, 44> GAME_DATA_FIELDS{{
    {"m_iPlanetKind", &GameData::m_iPlanetKind},
    {"m_dUserGold", &GameData::m_dUserGold},
    {"m_dUserStar", &GameData::m_dUserStar},
    {"m_iFactoryLv", &GameData::m_iFactoryLv},
    {"m_iCargoLv", &GameData::m_iCargoLv},
    {"m_iEngineLv", &GameData::m_iEngineLv},
    {"m_iPowerLv", &GameData::m_iPowerLv},
    {"m_iDrillLv", &GameData::m_iDrillLv},
    {"arFactoryState", &GameData::arFactoryState},
    {"arCargoState", &GameData::arCargoState},
    {"arEngineState", &GameData::arEngineState},
    {"arPowerState", &GameData::arPowerState},
    {"arDrillState", &GameData::arDrillState},
    {"m_dMeter", &GameData::m_dMeter},
    {"m_fKMeter", &GameData::m_fKMeter},
    {"m_fMeter1000", &GameData::m_fMeter1000},
    {"arMineralState", &GameData::arMineralState},
    {"arMineralRock", &GameData::arMineralRock},
    {"gameSetting", &GameData::gameSetting},
    {"m_dTouchCount", &GameData::m_dTouchCount},
    {"arQuestState", &GameData::arQuestState},
    {"arLabState", &GameData::arLabState},
    {"m_fLab11Time", &GameData::m_fLab11Time},
    {"m_iUseStateLab7", &GameData::m_iUseStateLab7},
    {"m_iUseStateLab8", &GameData::m_iUseStateLab8},
    {"m_iUseStateLab9", &GameData::m_iUseStateLab9},
    {"m_sTimeLab7", &GameData::m_sTimeLab7},
    {"m_sTimeLab8", &GameData::m_sTimeLab8},
    {"m_sTimeLab9", &GameData::m_sTimeLab9},
    {"m_sTimeLabDelay7", &GameData::m_sTimeLabDelay7},
    {"m_sTimeLabDelay8", &GameData::m_sTimeLabDelay8},
    {"m_sTimeLabDelay9", &GameData::m_sTimeLabDelay9},
    {"m_iLab1GoldSaveState", &GameData::m_iLab1GoldSaveState},
    {"m_sTimeLab1", &GameData::m_sTimeLab1},
    {"m_iTipMaxIdx", &GameData::m_iTipMaxIdx},
    {"m_iHistoryTouchIdx", &GameData::m_iHistoryTouchIdx},
    {"m_iOpState", &GameData::m_iOpState},
    {"m_iStarRefineryState", &GameData::m_iStarRefineryState},
    {"m_iAchievement", &GameData::m_iAchievement},
    {"m_iTutorial", &GameData::m_iTutorial},
    {"m_iLab13BuyCnt", &GameData::m_iLab13BuyCnt},
    {"m_iLab14BuyCnt", &GameData::m_iLab14BuyCnt},
    {"m_iOneSkillLevel", &GameData::m_iOneSkillLevel},
    {"arLabHistoryData", &GameData::arLabHistoryData},
}};

// Row order is the key order inside a written entry. Reading looks members up by name, so there
// the order only decides which missing member is reported first.
inline constexpr std::array<GameHistoryField, 8> GAME_HISTORY_FIELDS{{
    {"m_iKind", &GameHistoryData::m_iKind},
    {"textInfo", &GameHistoryData::textInfo},
    {"textTime", &GameHistoryData::textTime},
    {"textGold", &GameHistoryData::textGold},
    {"textStar", &GameHistoryData::textStar},
    {"textMineral", &GameHistoryData::textMineral},
    {"m_iMineralIcon", &GameHistoryData::m_iMineralIcon},
    {"m_iMineralCnt", &GameHistoryData::m_iMineralCnt},
}};
