/*
 * Turns the XML texts of the data tables into parsed tables, and those into mineral requirement
 * lists indexed by row or by planet and level. SetTableTexts has to run before OnCreate, which
 * parses the texts, loads and repairs the game record, then builds the lists. The lists come from
 * the tables alone, so changes to the record never require rebuilding them.
 */
#include "game/data/GameDataManager.h"

#include "game/data/AssetStore.h"
#include "game/data/ContentFiles.h"
#include "game/labs/LabCatalogue.h"
#include "game/labs/LabManager.h"
#include "game/labs/LabStateClamp.h"
#include "game/state/GameDataRepair.h"
#include "game/world/GameManager.h"

namespace {

void ParseTable(DataTable& table, const std::string& text, std::string_view rowPath) {
    // Start-up validation has already reported a broken table; an unreadable one stays empty.
    std::string error;
    // The result can be ignored because a failed load leaves no rows, and lookups then give empty
    // cells that read as 0.
    table.Load(text, rowPath, error);
}

} // namespace

GameDataManager* GameDataManager::instance = nullptr;

void GameDataManager::OnCreate() {
    RegisterInstance(instance);
    ParseTables();
    // Reset before Load, so that without a save file the record is that of a new game.
    gameData = GameData();
    Load();
    GameDataRepair::RepairOneSkillLevel(gameData);
    // The catalogue is built from the research table, so ParseTables must already have run.
    LabStateClamp::Apply(gameData, LabCatalogue(xmlResarchData));
    GameDataRepair::RepairSkillUseStates(gameData);
    GameDataRepair::RepairQuestIndexes(gameData);
    SetUI_Drill();
    SetUI_Power();
    SetUI_Engine();
    SetUI_FactoryData();
    SetUI_CargoData();
    if (GameManager::instance) {
        GameManager::instance->SetGameSetingIcon();
    }
    GameDataRepair::RepairLabChain(gameData);
}

void GameDataManager::OnFirstFrame() {
    if (LabManager::instance) {
        LabManager::instance->SetRefinery();
    }
}

void GameDataManager::SetTableTexts(const AssetStore& assets) {
    // A file the store cannot supply becomes an empty text instead of stopping the remaining
    // reads.
    auto read = [&](std::string_view file) { return assets.Read(file).value_or(std::string()); };
    drillData = read(ContentFiles::DRILL);
    powerData = read(ContentFiles::POWER);
    engineData = read(ContentFiles::ENGINE);
    factoryData = read(ContentFiles::FACTORY);
    cargoData = read(ContentFiles::CARGO);
    resourceData = read(ContentFiles::RESOURCES);
    mineralData = read(ContentFiles::MINERAL);
    resarchData = read(ContentFiles::RESEARCH);
}

void GameDataManager::ParseTables() {
    ParseTable(xmlDrillData, drillData, ContentFiles::ROWS_LINE);
    ParseTable(xmlBodyData, powerData, ContentFiles::ROWS_LINE);
    ParseTable(xmlEngineData, engineData, ContentFiles::ROWS_LINE);
    ParseTable(xmlFactoryData, factoryData, ContentFiles::ROWS_FACTORY);
    ParseTable(xmlCargoData, cargoData, ContentFiles::ROWS_CARGO);
    ParseTable(xmlResourceData, resourceData, ContentFiles::ROWS_RESOURCES);
    ParseTable(xmlMineralData, mineralData, ContentFiles::ROWS_MINERAL);
    ParseTable(xmlResarchData, resarchData, ContentFiles::ROWS_RESEARCH);
}

void GameDataManager::CheckMineral(const DataTable& table, int lv, std::string_view kind1,
                                   std::string_view kind2, RequireDataGrp& group) {
    // Skipped pairs leave no gap: counts 5, 0, 3 give two entries, the third pair at index 1. A
    // position in reqData is therefore not a pair number.
    const int cnt = table.Get(lv, kind2).ToInt();
    if (cnt <= 0) {
        return;
    }
    group.reqData.emplace_back(table.Get(lv, kind1).ToInt(), cnt);
}

void GameDataManager::SetUI_Line(const DataTable& table, std::vector<RequireDataGrp>& list) {
    list.clear();
    for (int lv = 0; lv < table.RowCount(); ++lv) {
        // Added even when the row requires nothing, so that the list index stays equal to the
        // table row.
        list.emplace_back();
        for (const auto& [kind1, kind2] : ContentFiles::REQUIRE_PAIRS) {
            CheckMineral(table, lv, kind1, kind2, list.back());
        }
    }
}

void GameDataManager::SetPlanet(const DataTable& table, int pKind, std::vector<RequireDataFC>& list) {
    // Appends without clearing, so a planet's index is right only because the callers clear the
    // list and go through planets from 0 upwards.
    RequireDataFC& planet = list.emplace_back();
    for (int lv = pKind * ContentFiles::PLANET_ROW_STRIDE;
         lv < pKind * ContentFiles::PLANET_ROW_STRIDE + ContentFiles::PLANET_LEVEL_CNT; ++lv) {
        // Indexed from 0 within the planet: with a stride of 100, row 203 becomes group 3 of
        // planet 2. Rows absent from the table still get an empty group.
        planet.reqDataGrp.emplace_back();
        for (const auto& [kind1, kind2] : ContentFiles::REQUIRE_PAIRS) {
            CheckMineral(table, lv, kind1, kind2, planet.reqDataGrp.back());
        }
    }
}

void GameDataManager::SetUI_Drill() {
    SetUI_Line(xmlDrillData, arDrill);
}
void GameDataManager::SetUI_Power() {
    SetUI_Line(xmlBodyData, arPower);
}
void GameDataManager::SetUI_Engine() {
    SetUI_Line(xmlEngineData, arEngine);
}

void GameDataManager::SetUI_FactoryData() {
    arFactory.clear();
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        SetPlanet(xmlFactoryData, p, arFactory);
    }
}

void GameDataManager::SetUI_CargoData() {
    arCargo.clear();
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        SetPlanet(xmlCargoData, p, arCargo);
    }
}
