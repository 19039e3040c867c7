// libFuzzer target: the first byte picks a data table, the rest is its text. Whatever the
// table check lets through, the data owner must parse and use without a fault: every
// requirement names a mineral kind and a count above 0, and every price, size and chance
// the game reads is a finite number it can count and pay with.
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/data/AssetStore.h"
#include "game/data/ContentCheck.h"
#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/economy/EquipKind.h"

namespace {

// The first input byte modulo 9 indexes this list, so byte 10 picks POWER. Reordering or adding
// entries changes which table a stored corpus input exercises.
constexpr std::array<std::string_view, 9> TABLES{
    ContentFiles::DRILL,   ContentFiles::POWER,    ContentFiles::ENGINE,
    ContentFiles::FACTORY, ContentFiles::CARGO,    ContentFiles::RESOURCES,
    ContentFiles::MINERAL, ContentFiles::RESEARCH, ContentFiles::QUEST};

// Aborts instead of using assert, so a broken rule stops the fuzzer in builds with NDEBUG too.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void RequireSound(const GameDataManager::RequireDataGrp& group) {
    for (const GameDataManager::RequireData& req : group.reqData) {
        Require(req.kind >= 0 && req.kind < GameData::MINERAL_CNT && req.cnt > 0);
    }
}

// Zero passes; NaN, infinity and negative numbers do not.
void RequireAmount(double value) {
    Require(std::isfinite(value) && value >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no table to pick, and size - 1 below would wrap round.
    if (size == 0) {
        return 0;
    }
    const std::string_view file = TABLES[data[0] % TABLES.size()];
    // Only the picked table is replaced, the rest stay built in. The text starts after the
    // selector byte, so a one-byte input tests an empty table.
    const AssetStore assets =
        AssetStore::Embedded().WithFile(file, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    // A true result means the check refused the table, which is a valid outcome. Everything below
    // runs only for accepted content, so an abort there means the check let through something the
    // owner cannot use.
    if (CheckContent(assets)) {
        return 0;
    }
    // Order matters: the texts are handed over before they are parsed, and the SetUI calls come
    // before the loops that read the owner's arrays.
    GameDataManager owner;
    owner.SetTableTexts(assets);
    owner.ParseTables();
    owner.SetUI_Drill();
    owner.SetUI_Power();
    owner.SetUI_Engine();
    owner.SetUI_FactoryData();
    owner.SetUI_CargoData();
    for (const auto* line : {&owner.arDrill, &owner.arPower, &owner.arEngine}) {
        // Levels run from 0 to LINE_LEVEL_CNT inclusive, so a line needs at least one entry more
        // than that count.
        Require(int(line->size()) > GameData::LINE_LEVEL_CNT);
        for (const auto& group : *line) {
            RequireSound(group);
        }
    }
    for (const auto* line : {&owner.arFactory, &owner.arCargo}) {
        Require(int(line->size()) == GameData::PLANET_CNT);
        for (const auto& planet : *line) {
            for (const auto& group : planet.reqDataGrp) {
                RequireSound(group);
            }
        }
    }
    // Relies on the order of the EquipKind values: those from FACTORY up to CARGO use the factory
    // level limit, those before it the line limit. The answer of CheckCanBuy is dropped, since the
    // call is made only to show that it runs without a fault.
    for (int kind = EquipKind::DRILL; kind <= EquipKind::CARGO; ++kind) {
        const int levels = kind >= EquipKind::FACTORY ? GameData::FC_LEVEL_CNT : GameData::LINE_LEVEL_CNT;
        for (int lv = 0; lv <= levels; ++lv) {
            owner.CheckCanBuy(kind, lv);
        }
    }
    for (int lv = 0; lv <= GameData::LINE_LEVEL_CNT; ++lv) {
        RequireAmount(owner.GetDrillValue(lv, "upgradeMoney").ToDouble());
        RequireAmount(owner.GetPowerValue(lv, "upgradeMoney").ToDouble());
        RequireAmount(owner.GetEngineValue(lv, "upgradeMoney").ToDouble());
        // The speed must only be finite; unlike the prices, its sign is not checked.
        Require(std::isfinite(owner.GetDrillSpeed(lv, lv, lv, 0, 0)));
    }
    std::vector<float> kms(GameDataManager::MINERAL_BAND_CNT);
    std::vector<std::vector<float>> chances(GameDataManager::MINERAL_BAND_CNT,
                                            std::vector<float>(GameData::MINERAL_CNT));
    for (int planet = 0; planet < GameData::PLANET_CNT; ++planet) {
        for (float km : owner.GetMineralKMs(kms, planet)) {
            RequireAmount(km);
        }
        for (const std::vector<float>& band : owner.GetMineralPer(chances, planet)) {
            for (float chance : band) {
                RequireAmount(chance);
            }
        }
        for (int lv = 0; lv <= GameData::FC_LEVEL_CNT; ++lv) {
            // Factory and cargo rows of all planets share one numbering, with each planet's block
            // starting at a multiple of the stride: planet 2, level 3 is row 2 * PLANET_ROW_STRIDE
            // + 3.
            const int row = planet * ContentFiles::PLANET_ROW_STRIDE + lv;
            // A factory or cargo value of zero is refused, while an upgrade price of zero is
            // accepted.
            Require(owner.GetFactoryValue(row, "value").ToFloat() > 0);
            Require(owner.GetCargoValue(row, "value").ToFloat() > 0);
            RequireAmount(owner.GetFactoryValue(row, "upgradeMoney").ToDouble());
            RequireAmount(owner.GetCargoValue(row, "upgradeMoney").ToDouble());
        }
    }
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        RequireAmount(owner.GetMineralTotalCostLab(m));
        Require(owner.GetMineralValue(m, "value1").ToInt() > 0);
    }
    RequireAmount(owner.GetMineralTotalCost1(0));
    return 0;
}
