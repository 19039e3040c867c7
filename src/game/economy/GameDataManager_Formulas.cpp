/*
 * Works out drilling speed, reads a planet's mineral depths and chances from the resources table,
 * and totals the stored minerals by count or by value. Nothing here changes the game state:
 * results come from the loaded tables and gameData. The table readers fill a buffer that the
 * caller has already sized and hand the same buffer back.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"

namespace {

constexpr double SPEED_MAX = 50.0;
constexpr double SPEED_MIN = 0.5;
// The position in this list is the band number, so the order must match the bands.
constexpr std::array<std::string_view, GameDataManager::MINERAL_BAND_CNT> BAND_COLUMNS{
    "value0", "value1", "value2", "value3", "value4", "value5", "value6", "value7", "value8"};

} // namespace

float GameDataManager::GetDrillSpeed(int dLv, int pLv, int eLv, double meter, double resist) const {
    const double a = GetDrillValue(dLv, "value").ToDouble();
    const double b = GetPowerValue(pLv, "value").ToDouble();
    const double c = GetEngineValue(eLv, "value").ToDouble();
    // Depth times resistance works against the summed equipment values. With 10 + 5 + 3 and a
    // resistance of 0.01, depth 1000 gives 8, while depth 2000 gives -2, which the lower limit
    // raises to 0.5 so that drilling never stops.
    double s = (a + b) + c - meter * resist;
    if (s > SPEED_MAX) {
        s = SPEED_MAX;
    }
    if (s < SPEED_MIN) {
        s = SPEED_MIN;
    }
    return static_cast<float>(s);
}

// A planet's block of resources rows starts with the band depths, followed by the chances
// of each mineral kind.
std::span<float> GameDataManager::GetMineralKMs(std::span<float> pers, int pKind) const {
    const int row = pKind * ContentFiles::RESOURCE_ROW_STRIDE;
    for (int i = 0; i < MINERAL_BAND_CNT; ++i) {
        pers[i] = GetResourcesValue(row, BAND_COLUMNS[i]).ToFloat();
    }
    return pers;
}

std::vector<std::vector<float>>& GameDataManager::GetMineralPer(std::vector<std::vector<float>>& pers,
                                                                int pKind) const {
    // Skips the depth row, so mineral m is in row m + 1 of the block. The outer list needs
    // MINERAL_BAND_CNT entries, each with room for MINERAL_CNT values.
    const int row = pKind * ContentFiles::RESOURCE_ROW_STRIDE + 1;
    for (int i = 0; i < MINERAL_BAND_CNT; ++i) {
        for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
            pers[i][m] = GetResourcesValue(row + m, BAND_COLUMNS[i]).ToFloat();
        }
    }
    return pers;
}

float GameDataManager::GetMineralTotalCnt1(int pKind) const {
    float total = 0;
    for (int cnt : gameData.arMineralState[pKind].state) {
        // A float holds whole numbers exactly up to 16,777,216; larger totals are approximate.
        total += static_cast<float>(cnt);
    }
    return total;
}

double GameDataManager::GetMineralTotalCost1(int pKind) const {
    const std::vector<int>& stock = gameData.arMineralState[pKind].state;
    const std::vector<double>& prices = mineralValue0.ToDoubles(xmlMineralData);
    double total = 0;
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        total += DataColumn::At(prices, m) * stock[m];
    }
    return total;
}

// Values one mineral across all planets, where GetMineralTotalCost1 values all minerals of one
// planet.
double GameDataManager::GetMineralTotalCostLab(int idx) const {
    const double price = GetMineralValue(idx, "value0").ToDouble();
    double total = 0;
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        total += price * gameData.arMineralState[p].state[idx];
    }
    return total;
}
