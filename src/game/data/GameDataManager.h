#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataCell.h"
#include "game/data/DataTable.h"
#include "game/state/GameData.h"
#include "platform/scene/Behaviour.h"

class AssetStore;

// The data owner: the game state record, the eight data tables and the mineral
// requirements built from them. Its other members (purchase rules, shop lists, trade,
// lab state, save and load) are defined in the folders of those subsystems.
class GameDataManager : public platform::Behaviour {
public:
    // Purchase state of an equipment level.
    static constexpr int BUY_NOT = 0;
    static constexpr int BUY_DISENABLE = 1;
    static constexpr int BUY_END_EQUIP = 2;
    static constexpr int BUY_NOT_EQUIP = 3;
    static constexpr int BUY_EQUIP = 4;

    // One mineral requirement of a level.
    struct RequireData {
        int kind;
        int cnt;
        RequireData(int kind, int cnt) : kind(kind), cnt(cnt) {}
        bool operator==(const RequireData&) const = default;
    };
    // The requirements of one level, in column order.
    struct RequireDataGrp {
        std::vector<RequireData> reqData;
    };
    // The requirements of one planet's factory or cargo, by level.
    struct RequireDataFC {
        std::vector<RequireDataGrp> reqDataGrp;
    };

    static GameDataManager* instance;

    // XML texts of the data tables, set by the scene before creation.
    std::string drillData;
    std::string powerData;
    std::string engineData;
    std::string factoryData;
    std::string cargoData;
    std::string resourceData;
    std::string mineralData;
    std::string resarchData;

    GameData gameData;
    bool bShowInterstitial = false;

    DataTable xmlDrillData;
    DataTable xmlBodyData;
    DataTable xmlEngineData;
    DataTable xmlFactoryData;
    DataTable xmlCargoData;
    DataTable xmlResourceData;
    DataTable xmlMineralData;
    DataTable xmlResarchData;

    std::vector<RequireDataGrp> arDrill;
    std::vector<RequireDataGrp> arPower;
    std::vector<RequireDataGrp> arEngine;
    std::vector<RequireDataFC> arFactory;
    std::vector<RequireDataFC> arCargo;

    // Creation: registers, parses the tables, starts a new game record and builds the
    // requirement lists.
    void OnCreate() override;

    // Fills the table texts from the game's content files.
    void SetTableTexts(const AssetStore& assets);

    // Parses the eight tables, in the order drill, power, engine, factory, cargo,
    // resources, mineral, research.
    void ParseTables();

    // Column `kind` of row `lv`: its text, and the numbers it reads as. A missing cell is
    // an empty one; start-up validation guarantees every cell the game reads exists.
    const DataCell& GetDrillValue(int lv, std::string_view kind) const { return xmlDrillData.Get(lv, kind); }
    const DataCell& GetPowerValue(int lv, std::string_view kind) const { return xmlBodyData.Get(lv, kind); }
    const DataCell& GetEngineValue(int lv, std::string_view kind) const {
        return xmlEngineData.Get(lv, kind);
    }
    // Factory and cargo rows are planet × 100 + level.
    const DataCell& GetFactoryValue(int lv, std::string_view kind) const {
        return xmlFactoryData.Get(lv, kind);
    }
    const DataCell& GetCargoValue(int lv, std::string_view kind) const { return xmlCargoData.Get(lv, kind); }
    const DataCell& GetResourcesValue(int lv, std::string_view kind) const {
        return xmlResourceData.Get(lv, kind);
    }
    const DataCell& GetMineralValue(int lv, std::string_view kind) const {
        return xmlMineralData.Get(lv, kind);
    }
    const DataCell& GetResarchValue(int lv, std::string_view kind) const {
        return xmlResarchData.Get(lv, kind);
    }

    // Rebuild the requirement lists; run once at creation in this order.
    void SetUI_Drill();
    void SetUI_Power();
    void SetUI_Engine();
    void SetUI_FactoryData();
    void SetUI_CargoData();

    // Writes gameData to the save file; reads it back when the file exists.
    void Save();
    void Load();

private:
    // Rebuild the requirements of a one-line table: one group per row, any table length.
    static void SetUI_Line(const DataTable& table, std::vector<RequireDataGrp>& list);
    // Append one planet's requirements: table rows pKind × 100 to pKind × 100 + 35.
    static void SetPlanet(const DataTable& table, int pKind, std::vector<RequireDataFC>& list);
    // Append requirement pair (kind1, kind2) of row `lv` to `group`. The count is read
    // first; a count of 0 or less is no requirement and its kind is not read.
    static void CheckMineral(const DataTable& table, int lv, std::string_view kind1, std::string_view kind2,
                             RequireDataGrp& group);
};
