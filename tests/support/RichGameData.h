/*
 * Builds two fixed GameData records by plain assignment, with no clock or random source, so that
 * repeated calls give the same values. The first derives most table entries from their planet,
 * level or slot index, so that a shifted index tends to show as a wrong number. The second starts
 * from a default record and puts limits, NaN, infinities, negative zeros and control bytes into
 * chosen members. Since NaN is unequal to itself, comparing that record needs a test by bits or
 * special care for NaN.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string>

#include "game/state/GameData.h"

// A mid-game record with every member away from its new-game value, each in its range: a full history log
// with Korean texts, some null texts, and one text shared by two members.
inline GameData RichGameData() {
    GameData data;
    data.m_iPlanetKind = 3;
    // Far beyond the int range, with a fraction that a double holds exactly.
    data.m_dUserGold = 1500000000000.25;
    data.m_dUserStar = 4321;
    data.m_iFactoryLv = {35, 20, 7, 1, 0};
    data.m_iCargoLv = {30, 18, 5, 2, 1};
    data.m_iEngineLv = 12;
    data.m_iPowerLv = 9;
    data.m_iDrillLv = 20;
    for (size_t p = 0; p < data.arFactoryState.size(); ++p) {
        // The cargo table is indexed with the factory table's bounds, so it must be at least as
        // large.
        for (size_t lv = 0; lv < data.arFactoryState[p].state.size(); ++lv) {
            data.arFactoryState[p].state[lv] = int((p + lv) % 5);
            // The factor 3 tells cargo from factory: planet 1, level 0 gives 3 here and 1 above.
            // Planet 0 gets the same values in both.
            data.arCargoState[p].state[lv] = int((p * 3 + lv) % 5);
        }
    }
    // Slots count from 0, so the switch at 12 and at 9 falls just after the engine and power
    // levels set above.
    for (size_t lv = 0; lv < 20; ++lv) {
        data.arEngineState[0].state[lv] = lv < 12 ? 3 : 1;
        data.arPowerState[0].state[lv] = lv < 9 ? 3 : 0;
        data.arDrillState[0].state[lv] = lv == 19 ? 4 : 3;
    }
    // The first value would round to 100000000 if narrowed to a float; 0.001 and 1e-7 have no
    // exact binary form and need enough digits in text.
    data.m_dMeter = {99999999.5, 1234.75, 0.001, 77.5, 1e-7};
    data.m_fKMeter = {99999, 1, 0.5f, 77.5f, 12345};
    data.m_fMeter1000 = {999.9f, 0.1f, 12.5f, 500, 1e-6f};
    for (size_t p = 0; p < data.arMineralState.size(); ++p) {
        for (size_t m = 0; m < data.arMineralState[p].state.size(); ++m) {
            // Planet 2, mineral 3 gives 2111.
            data.arMineralState[p].state[m] = int(p * 1000 + m * 37);
            data.arMineralRock[p].state[m] = int((p + m) % 2);
        }
    }
    data.gameSetting = {1, 0, 1, 0, 1, 0};
    data.m_dTouchCount = 123456789;
    for (size_t q = 0; q < data.arQuestState.size(); ++q) {
        data.arQuestState[q].state[1] = double(q) * 1.5;
        data.arQuestState[q].state[2] = double(q % 3);
    }
    data.arLabState[0].state = {3, 2, 1, 0, 5, 4, 2, 1, 3, 2, 1, 7, 1, 20, 19, 2, 1, 0, -1, -1};
    data.m_fLab11Time = 42.25f;
    data.m_iUseStateLab7 = 1;
    data.m_iUseStateLab8 = 2;
    data.m_iUseStateLab9 = 1;
    // The three texts show the same time of day in different layouts, so a reader cannot rely on
    // one layout.
    data.m_sTimeLab7 = "12/23/2026 06:12:29";
    data.m_sTimeLab8 = "12/23/2026 6:12:29 AM";
    data.m_sTimeLab9 = "2026-12-23 \xEC\x98\xA4\xEC\xA0\x84 6:12:29";
    data.m_sTimeLabDelay7 = data.m_sTimeLab7; // one text in two members
    data.m_sTimeLabDelay8 = std::nullopt;
    data.m_sTimeLabDelay9 = "";
    data.m_iLab1GoldSaveState = 1;
    data.m_sTimeLab1 = "12/22/2026 23:59:59";
    data.m_iTipMaxIdx = 100;
    data.m_iHistoryTouchIdx = 2;
    data.m_iOpState = 1;
    data.m_iStarRefineryState = 2;
    for (size_t a = 0; a < data.m_iAchievement.size(); ++a) {
        // Counted achievements hold a count or -1; the others 0 or 1.
        const bool counted = a == 2 || (a >= 25 && a <= 30);
        // Of the counted ones only 28 divides by 4 and gets -1; 2 holds 6 and 25 holds 75. An
        // uncounted 7 holds 1.
        data.m_iAchievement[a] = counted ? (a % 4 == 0 ? -1 : int(a) * 3) : int(a % 2);
    }
    data.m_iTutorial = 1;
    data.m_iLab13BuyCnt = 6;
    data.m_iLab14BuyCnt = 11;
    data.m_iOneSkillLevel = 8;
    for (int i = 0; i < GameData::HISTORY_MAX; ++i) {
        GameHistoryData entry;
        entry.m_iKind = i % 12;
        // Mixes multi-byte characters, quotes and a line break in one text.
        entry.textInfo = "\xEA\xB4\x91\xEB\xAC\xBC " + std::to_string(i) +
                         "\xEA\xB0\x9C \xED\x8C\x90\xEB\xA7\xA4 \"ok\"\n";
        entry.textTime = "12/" + std::to_string(10 + i % 20) + " 0" + std::to_string(i % 10) + ":30";
        // Null in every fifth entry and, below, the mineral text in every seventh, so entries 0
        // and 35 lack both.
        entry.textGold = i % 5 == 0 ? Text() : Text(std::to_string(i) + ".25K");
        entry.textStar = std::to_string(i * 3);
        entry.textMineral = i % 7 == 0 ? Text() : Text("x" + std::to_string(i));
        // Runs from -2 to 17, so negative icons occur too.
        entry.m_iMineralIcon = i % 20 - 2;
        entry.m_iMineralCnt = i * 11;
        data.arLabHistoryData.push_back(entry);
    }
    return data;
}

// A record holding the values that break careless number handling.
inline GameData ExtremeGameData() {
    GameData data;
    data.m_dUserGold = std::numeric_limits<double>::quiet_NaN();
    data.m_dUserStar = std::numeric_limits<double>::infinity();
    // Compares equal to 0.0, so only a check of the sign bit shows that it was lost.
    data.m_dTouchCount = -0.0;
    data.m_dMeter = {std::numeric_limits<double>::max(), -std::numeric_limits<double>::infinity(),
                     std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::lowest(), -0.0};
    data.m_fKMeter = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(), -0.0f,
                      std::numeric_limits<float>::denorm_min(), -std::numeric_limits<float>::infinity()};
    data.m_fLab11Time = -0.0f;
    data.m_iPlanetKind = 4;
    // Has no positive counterpart in an int, so negating it overflows.
    data.m_iTipMaxIdx = std::numeric_limits<int>::min();
    data.m_iOneSkillLevel = std::numeric_limits<int>::max();
    data.m_iAchievement[0] = std::numeric_limits<int>::min();
    data.arQuestState[7].state = {std::numeric_limits<double>::quiet_NaN(), -0.0,
                                  std::numeric_limits<double>::max()};
    // The explicit length is needed: without it the text would end at the leading zero byte.
    data.m_sTimeLab1 = std::string("\0\x01\x1f\x7f", 4);
    return data;
}
