#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/DataCell.h"
#include "game/data/DataColumn.h"
#include "game/data/DataTable.h"
#include "game/economy/DataGroupDrill.h"
#include "game/state/GameData.h"
#include "platform/core/Color.h"
#include "platform/scene/Behaviour.h"

class AssetStore;
namespace platform {
class Clock;
class Image;
class Log;
class Text;
} // namespace platform

// The data owner: the game state record, the eight data tables and the mineral
// requirements built from them. Its members are declared here by topic and defined in the
// folders of those topics: tables and requirements in game/data, saving and lab states in
// game/state, formulas, purchase rules, shop lists and trade in game/economy.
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

    // The save file.
    // Writes gameData to the save file; reads it back when the file exists.
    void Save();
    void Load();

    // The folder of the save file and the clock and log it uses, set by the scene before
    // creation; without a clock the system's is used, without a log nothing is written.
    std::filesystem::path dataFolder = ".";
    const platform::Clock* saveClock = nullptr;
    platform::Log* saveLog = nullptr;
    // What the last load found that the player must hear of; the game controller has it
    // told once on its first frame (TellLoadNotice).
    enum class LoadNotice { None, NewGame, Restored, Held };
    LoadNotice loadNotice = LoadNotice::None;
    // Restored: when the backup the game goes on from was made.
    std::chrono::sys_seconds restoredBackupTime{};
    // The damaged save could not be moved aside: no save overwrites it until it can be.
    bool isSaveHeld = false;
    // The last save failed and the player has been told; cleared by the next good save.
    bool isSaveFailing = false;
    std::string lastSaveError;
    // Shows the load notice in the alarm popup, once.
    void TellLoadNotice();

    // Formulas, purchase rules, shop lists and trade.
    // Requirement icon slots of a shop row; the checks and payments of a level read only as
    // many requirements as its row has slots.
    static constexpr int REQUIRE_SLOT_CNT = 6;
    static constexpr int MINERAL_BAND_CNT = 9;

    using DataGroupDrill = ::DataGroupDrill;

    // What the economy reads of the game controller: the current planet, the sale
    // multiplier and whether the cargo is full (a new game's values while there is none).
    static int NowPlanet();
    static int Lab10Val();
    static int SellingState();

    // The shop lists, row i showing level i + 1 (factory and cargo of the current planet),
    // and the mineral icon sprites by kind; the scene builder fills them.
    std::vector<DataGroupDrill> drill;
    std::vector<DataGroupDrill> power;
    std::vector<DataGroupDrill> engine;
    std::vector<DataGroupDrill> factory;
    std::vector<DataGroupDrill> cargo;
    std::vector<std::string> sprMineral;

    // Drilling speed in metres per frame, clamped to 0.5 .. 50.
    float GetDrillSpeed(int dLv, int pLv, int eLv, double meter, double resist) const;
    // Fills pers[0..8] with the upper depth in km of planet pKind's nine bands.
    std::span<float> GetMineralKMs(std::span<float> pers, int pKind) const;
    // Fills pers[band][kind] with the chance in percent of each mineral kind per band.
    std::vector<std::vector<float>>& GetMineralPer(std::vector<std::vector<float>>& pers, int pKind) const;
    // Units in the cargo of planet pKind, and their gold value before the sale multiplier.
    float GetMineralTotalCnt1(int pKind) const;
    double GetMineralTotalCost1(int pKind) const;
    // Gold value of every unit of mineral kind idx on all planets.
    double GetMineralTotalCostLab(int idx) const;

    // Level lv (1 and up) of line kind is bought; factory and cargo on the current planet.
    bool IsAlreadyBuy(int kind, int lv) const;
    // With mineralKind below 0: gold ≥ `gold`; otherwise the current planet holds at least
    // mineralCnt of mineralKind.
    bool isCanBuy(int mineralKind, int mineralCnt, double gold) const;
    // Level lv of line kind is affordable now; a kind outside 0..4 is.
    bool CheckCanBuy(int kind, int lv) const;
    // Some level 1..lvMax of line kind is not bought, not locked (BUY_DISENABLE) in `locks`
    // and affordable now; a kind outside 0..4 has none.
    bool CanBuyAnyLevel(int kind, int lvMax, const std::vector<int>& locks) const;
    // Pays for level lv of line kind from the current planet's stock and the gold.
    void BuyUpgrade(int kind, int lv);
    // Put level lv in use, re-apply the line's locks and refresh its shop list.
    void SetDrillBuy(int lv);
    void SetPowerBuy(int lv);
    void SetEngineBuy(int lv);
    void SetFactoryBuy(int lv);
    void SetCargoBuy(int lv);

    // Rewrite every row of a shop list from the record and the tables.
    void SetDrillBuyOK();
    void SetPowerBuyOK();
    void SetEngineBuyOK();
    void SetFactoryBuyOK();
    void SetCargoBuyOK();
    // The button part of row i for purchase state kind (0, 3 or 4; others change nothing).
    void SetBuyDrillGrp(int kind, std::vector<DataGroupDrill>& dgd, int i);

    // Sell the unlocked cargo of planet pKind.
    void SellingMineral_Rock(int pKind);
    // Sell every unit of mineral kind idx on all planets.
    void SellingMineral_Lab(int idx);
    // Buy one batch of mineral kind idx for stars, onto the current planet.
    void BuyingMineral(int idx);

    // Lab states and skill times.
    int GetLabState(int idx) const;
    void SetLabState(int idx, int val);
    void AddSetLabState(int idx, int val);
    bool isLabRock(int idx) const { return GetLabState(idx) < 0; }
    // Records the use state of the skill of lab idx (7, 8, 9); a start (state 1) also
    // stores the skill's end and its cool-down's end as universal date-time texts.
    void SetSkillTimeVer2(int idx, int state);
    // The skill duration of lab idx (7, 8, 9) as whole minutes and remaining seconds.
    std::array<int, 2> GetSkillMinSec(int idx) const;

private:
    // Rebuild the requirements of a one-line table: one group per row, any table length.
    static void SetUI_Line(const DataTable& table, std::vector<RequireDataGrp>& list);
    // Append one planet's requirements: table rows pKind × 100 to pKind × 100 + 35.
    static void SetPlanet(const DataTable& table, int pKind, std::vector<RequireDataFC>& list);
    // Append requirement pair (kind1, kind2) of row `lv` to `group`. The count is read
    // first; a count of 0 or less is no requirement and its kind is not read.
    static void CheckMineral(const DataTable& table, int lv, std::string_view kind1, std::string_view kind2,
                             RequireDataGrp& group);

    // What the purchase rules read of line kind, looked up once for all its levels: the
    // current planet, the purchase states, the requirements by level (null for a planet
    // without any) and the shop list.
    struct LineView {
        int kind = -1;
        int planet = 0;
        const std::vector<int>* states = nullptr;
        const std::vector<RequireDataGrp>* levels = nullptr;
        const std::vector<DataGroupDrill>* shop = nullptr;
        // The prices by table row, and the row of level 0.
        const std::vector<double>* prices = nullptr;
        int priceRow0 = 0;
    };
    LineView Line(int kind) const;
    // The purchase states and levels of line kind (factory and cargo: the current planet's).
    std::vector<int>* LineStates(int kind);
    const std::vector<int>* LineStates(int kind) const;
    // The mineral requirements and gold price of level lv of line kind.
    static const RequireDataGrp* LevelRequire(const LineView& line, int lv);
    const RequireDataGrp* LevelRequire(int kind, int lv) const;
    static double LevelPrice(const LineView& line, int lv);
    double LevelPrice(int kind, int lv) const;
    static bool IsAlreadyBuy(const LineView& line, int lv);
    // The current planet holds the mineral requirements of level lv.
    bool HasRequirements(const LineView& line, int lv) const;
    // The "upgradeMoney" of table row `row` of line kind, and of all its rows; 0 and none
    // for any other kind.
    double RowPrice(int kind, int row) const;
    const std::vector<double>& RowPrices(int kind) const;
    // Requirement slots of the shop row of level lv; six while the list is not built.
    static int RequireSlots(const std::vector<DataGroupDrill>* list, int lv);
    std::vector<DataGroupDrill>* ShopList(int kind);
    const std::vector<DataGroupDrill>* ShopList(int kind) const;
    // Rewrite the shop list of line kind.
    void SetBuyOK(int kind);
    // The requirements and price of buyable row i, and the button part of a row.
    void SetBuyableRow(int kind, std::vector<DataGroupDrill>& dgd, int i);
    static void SetButtonLook(int kind, DataGroupDrill& row, const std::string& caption);
    static void ShowRequirements(DataGroupDrill& row, bool on);
    // Dim (alpha 0.5) or undim the price of row i, or its requirement slot j, by whether
    // the player can pay that part.
    void changeGoldColor(int kind, int pLv, std::vector<DataGroupDrill>& dgd, int i);
    void changeColorDPE(const std::vector<RequireDataGrp>& rdg, std::vector<DataGroupDrill>& dgd, int i,
                        int j);
    void changeColorFC(const std::vector<RequireDataFC>& rdfc, std::vector<DataGroupDrill>& dgd, int i,
                       int j);
    void DimRequirement(const RequireDataGrp& group, DataGroupDrill& row, int j);
    static platform::Color changeColor(platform::Color col, float alpha);
    static void SetAlpha(platform::Text* label, float alpha);
    static void SetAlpha(platform::Image* image, float alpha);
    // Equip level lv of line kind: step over the states, then re-apply the lock rule.
    void EquipLevel(int kind, int lv);
    // The prices of the five lines by table row, read once per load of their tables.
    mutable std::array<DataColumn, 5> arUpgradeMoney{DataColumn("upgradeMoney"), DataColumn("upgradeMoney"),
                                                     DataColumn("upgradeMoney"), DataColumn("upgradeMoney"),
                                                     DataColumn("upgradeMoney")};
    // The mineral prices by kind, read once per load of their table: the cargo's worth is
    // summed every frame.
    mutable DataColumn mineralValue0{"value0"};
};
