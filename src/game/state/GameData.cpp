/*
 * Builds the record of a new game, giving the vectors it sets their full lengths and starting
 * values; other members keep the defaults of their declarations.
 */
#include "game/state/GameData.h"

namespace {

void SetArrayListSize(std::vector<GameDataState>& list, int cnt) {
    list.assign(GameData::PLANET_CNT, GameDataState(cnt));
}

void SetArrayListSizeDrill(std::vector<GameDataState>& list, int cnt) {
    // A single entry, where SetArrayListSize makes one per planet.
    list.assign(1, GameDataState(cnt));
}

void SetQuestArrayListSize(std::vector<GameDataQuestState>& list) {
    list.clear();
    for (int i = 0; i < GameData::QUEST_CNT; ++i) {
        GameDataQuestState quest(3);
        // Slot 0 holds the quest's own index; the other two start at 0.
        quest.state[0] = i;
        list.push_back(std::move(quest));
    }
}

} // namespace

GameData::GameData() {
    m_iTipMaxIdx = 15;
    // Set to empty texts, since a Text is absent by default and the two compare as different.
    m_sTimeLab7 = m_sTimeLab8 = m_sTimeLab9 = std::string();
    m_sTimeLabDelay7 = m_sTimeLabDelay8 = m_sTimeLabDelay9 = std::string();
    m_sTimeLab1 = std::string();

    SetArrayListSize(arFactoryState, FC_LEVEL_CNT);
    SetArrayListSize(arCargoState, FC_LEVEL_CNT);
    SetArrayListSizeDrill(arEngineState, LINE_LEVEL_CNT);
    SetArrayListSizeDrill(arPowerState, LINE_LEVEL_CNT);
    SetArrayListSizeDrill(arDrillState, LINE_LEVEL_CNT);

    m_iFactoryLv.assign(PLANET_CNT, 0);
    m_iCargoLv.assign(PLANET_CNT, 0);
    m_dMeter.assign(PLANET_CNT, 0.0);
    m_fKMeter.assign(PLANET_CNT, 0.0f);
    m_fMeter1000.assign(PLANET_CNT, 0.0f);

    SetArrayListSize(arMineralState, MINERAL_CNT);
    SetArrayListSize(arMineralRock, MINERAL_CNT);

    gameSetting = {0, 0, 0, 1, 1, 1};

    SetQuestArrayListSize(arQuestState);

    SetArrayListSizeDrill(arLabState, LAB_CNT);
    // Replaces the zeros just made: the states start at -1, except 13 and 14, which start at 0.
    arLabState[0].state.assign(LAB_CNT, -1);
    arLabState[0].state[13] = 0;
    arLabState[0].state[14] = 0;

    m_iAchievement.assign(ACHIEVEMENT_CNT, 0);
    m_iOneSkillLevel = 1;
}
