#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

// A text member of the record: absent (null) is distinct from empty.
using Text = std::optional<std::string>;

// One int array of states or counts; its length is fixed when it is made.
struct GameDataState {
    std::vector<int> state;

    GameDataState() = default;
    explicit GameDataState(int cnt) : state(static_cast<size_t>(cnt), 0) {}
    bool operator==(const GameDataState&) const = default;
};

// Progress of one quest: index, progress value, completion state.
struct GameDataQuestState {
    std::vector<double> state;

    GameDataQuestState() = default;
    explicit GameDataQuestState(int cnt) : state(static_cast<size_t>(cnt), 0.0) {}
    bool operator==(const GameDataQuestState&) const = default;
};

// One entry of the lab history log.
struct GameHistoryData {
    int m_iKind = 0;
    Text textInfo;
    Text textTime;
    Text textGold;
    Text textStar;
    Text textMineral;
    int m_iMineralIcon = 0;
    int m_iMineralCnt = 0;

    bool operator==(const GameHistoryData&) const = default;
};

// Everything the player has achieved; members in save-file order.
struct GameData {
    static constexpr int PLANET_CNT = 5;
    static constexpr int MINERAL_CNT = 18;
    static constexpr int FC_LEVEL_CNT = 35;
    static constexpr int LINE_LEVEL_CNT = 20;
    static constexpr int QUEST_CNT = 246;
    static constexpr int LAB_CNT = 20;
    static constexpr int SETTING_CNT = 6;
    static constexpr int ACHIEVEMENT_CNT = 37;
    static constexpr int HISTORY_MAX = 50;

    int m_iPlanetKind = 0;
    double m_dUserGold = 0;
    double m_dUserStar = 0;
    std::vector<int> m_iFactoryLv;
    std::vector<int> m_iCargoLv;
    int m_iEngineLv = 0;
    int m_iPowerLv = 0;
    int m_iDrillLv = 0;
    std::vector<GameDataState> arFactoryState;
    std::vector<GameDataState> arCargoState;
    std::vector<GameDataState> arEngineState;
    std::vector<GameDataState> arPowerState;
    std::vector<GameDataState> arDrillState;
    std::vector<double> m_dMeter;
    std::vector<float> m_fKMeter;
    std::vector<float> m_fMeter1000;
    std::vector<GameDataState> arMineralState;
    std::vector<GameDataState> arMineralRock;
    std::vector<int> gameSetting;
    double m_dTouchCount = 0;
    std::vector<GameDataQuestState> arQuestState;
    std::vector<GameDataState> arLabState;
    float m_fLab11Time = 0;
    int m_iUseStateLab7 = 0;
    int m_iUseStateLab8 = 0;
    int m_iUseStateLab9 = 0;
    Text m_sTimeLab7;
    Text m_sTimeLab8;
    Text m_sTimeLab9;
    Text m_sTimeLabDelay7;
    Text m_sTimeLabDelay8;
    Text m_sTimeLabDelay9;
    int m_iLab1GoldSaveState = 0;
    Text m_sTimeLab1;
    int m_iTipMaxIdx = 0;
    int m_iHistoryTouchIdx = 0;
    int m_iOpState = 0;
    int m_iStarRefineryState = 0;
    std::vector<int> m_iAchievement;
    int m_iTutorial = 0;
    int m_iLab13BuyCnt = 0;
    int m_iLab14BuyCnt = 0;
    int m_iOneSkillLevel = 0;
    std::vector<GameHistoryData> arLabHistoryData;

    // The record of a new game.
    GameData();

    // A record with every member empty or zero, as a reader fills it from a file.
    struct Empty {};
    explicit GameData(Empty) {}

    bool operator==(const GameData&) const = default;
};
