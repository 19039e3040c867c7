/*
 * Trades the player's minerals: two sales turn stock into gold, and a purchase turns stars into
 * stock. They change `gameData` directly, first the stock and the balance, then the history entry,
 * and then save. The sound, lab and world controllers are optional here, so a trade goes through
 * without them and just loses its sound, history entry or alarm.
 */
#include <limits>

#include "game/data/GameDataManager.h"
#include "game/labs/LabManager.h"
#include "game/shell/SoundManager.h"
#include "game/world/GameManager.h"

namespace {

constexpr double FULL_CARGO_BONUS = 1.5;
constexpr int SELLING_FULL = 1;

constexpr int EFFECT_SELL = 9;
constexpr int EFFECT_BUY_MINERAL = 14;
constexpr int EFFECT_NOTHING_SOLD = 25;

constexpr int HISTORY_SELL_CARGO = 0;
constexpr int HISTORY_SELL_LAB = 1;
constexpr int HISTORY_BUY_MINERAL = 18;

constexpr int ALARM_NO_STAR = 7;
constexpr int ALARM_STOCK_FULL = 141;
constexpr int ALARM_ONLY_LOCKED = 105;

} // namespace

// Sells the unlocked minerals of planet `pKind`. With a price of 10, a stock of 20 and a lab 10
// value of 2 the total is 400, and 600 is paid while the cargo is in its full state.
void GameDataManager::SellingMineral_Rock(int pKind) {
    const int lab10 = Lab10Val();
    std::vector<int>& stock = gameData.arMineralState[pKind].state;
    const std::vector<int>& locks = gameData.arMineralRock[pKind].state;
    int kept = 0;
    double total = 0;
    for (int m = 0; m < GameData::MINERAL_CNT; ++m) {
        if (locks[m] != 0) {
            // Locked stock is only counted, so that the end can tell "everything is locked" from
            // "nothing is here".
            kept += stock[m];
            continue;
        }
        total += GetMineralValue(m, "value0").ToDouble() * stock[m] * lab10;
        stock[m] = 0;
    }
    if (total > 0) {
        const double paid = SellingState() == SELLING_FULL ? total * FULL_CARGO_BONUS : total;
        gameData.m_dUserGold += paid;
        if (SoundManager::instance) {
            SoundManager::instance->PlayEffect(EFFECT_SELL);
        }
        if (LabManager::instance) {
            LabManager::instance->AddHistory(HISTORY_SELL_CARGO, -1, paid);
        }
        Save();
    } else if (kept >= 1) {
        if (SoundManager::instance) {
            // Reached only when nothing was earned but locked stock remains; an empty planet gives
            // neither sound nor alarm.
            SoundManager::instance->PlayEffect(EFFECT_NOTHING_SOLD);
        }
        if (GameManager::instance) {
            GameManager::instance->ShowAlarm(ALARM_ONLY_LOCKED);
        }
    }
}

// Sells mineral `idx` from the stocks of all planets at once. Unlike the planet sale it ignores
// the locks and pays no full-cargo bonus.
void GameDataManager::SellingMineral_Lab(int idx) {
    const int lab10 = Lab10Val();
    const double price = GetMineralValue(idx, "value0").ToDouble();
    double total = 0;
    for (int p = 0; p < GameData::PLANET_CNT; ++p) {
        // A reference, so that zeroing it below empties the saved stock and not a copy.
        int& stock = gameData.arMineralState[p].state[idx];
        total += price * stock * lab10;
        stock = 0;
    }
    if (total > 0) {
        gameData.m_dUserGold += total;
        if (SoundManager::instance) {
            SoundManager::instance->PlayEffect(EFFECT_SELL);
        }
        if (LabManager::instance) {
            LabManager::instance->AddHistory(HISTORY_SELL_LAB, -1, total);
        }
        Save();
    } else if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(EFFECT_NOTHING_SOLD);
    }
}

void GameDataManager::BuyingMineral(int idx) {
    const int batch = GetMineralValue(idx, "value1").ToInt();
    const double price = GetMineralValue(idx, "value2").ToDouble();
    // A price equal to the balance is accepted. Both refusals return before anything is changed.
    if (price > gameData.m_dUserStar) {
        if (GameManager::instance) {
            GameManager::instance->ShowAlarm(ALARM_NO_STAR);
        }
        return;
    }
    int& stock = gameData.arMineralState[NowPlanet()].state[idx];
    // A stock is an int in the save: a batch that would pass its range is refused, not
    // wrapped round to a negative count (which a load would then empty).
    if (batch > std::numeric_limits<int>::max() - stock) {
        if (GameManager::instance) {
            GameManager::instance->ShowAlarm(ALARM_STOCK_FULL);
        }
        return;
    }
    gameData.m_dUserStar -= price;
    stock += batch;
    if (LabManager::instance) {
        // The amount logged is the number of minerals received, not the stars paid.
        LabManager::instance->AddHistory(HISTORY_BUY_MINERAL, idx, static_cast<double>(batch));
    }
    if (GameManager::instance) {
        GameManager::instance->ShowAlarmBuyStarMinearl(idx, batch);
    }
    Save();
    if (SoundManager::instance) {
        SoundManager::instance->PlayEffect(EFFECT_BUY_MINERAL);
    }
}
