/*
 * Holds the purchase rules for the five equipment lines: which levels are owned, what they cost,
 * whether the player can pay, and how a purchase changes the state. Line gathers a line's states,
 * shop rows, prices and requirements into a LineView, so the checks share one lookup and one
 * planet number. Paying and equipping are separate steps: BuyUpgrade takes gold and minerals
 * without checking them, so CheckCanBuy belongs before it, and the Set...Buy methods record the
 * level, update the states and redraw the list. Factory and cargo belong to the current planet,
 * the other lines to the whole game.
 */
#include <algorithm>
#include <utility>

#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/economy/EquipKind.h"
#include "game/economy/LevelLocks.h"

namespace {

using namespace EquipKind;
using namespace LevelLocks;

// Gives null for an index outside the list, which lets callers treat a missing level as an
// ordinary case.
template <typename T> const T* At(const std::vector<T>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? &list[idx] : nullptr;
}

} // namespace

std::vector<int>* GameDataManager::LineStates(int kind) {
    // Casting const away is allowed because this overload runs on a non-const object; the choice
    // of list stays in one place.
    return const_cast<std::vector<int>*>(std::as_const(*this).LineStates(kind));
}

const std::vector<int>* GameDataManager::LineStates(int kind) const {
    switch (kind) {
    case DRILL:
        return &gameData.arDrillState[0].state;
    case POWER:
        return &gameData.arPowerState[0].state;
    case ENGINE:
        return &gameData.arEngineState[0].state;
    case FACTORY:
        return &gameData.arFactoryState[NowPlanet()].state;
    case CARGO:
        return &gameData.arCargoState[NowPlanet()].state;
    default:
        return nullptr;
    }
}

// The view holds pointers into this object, so it is meant for use within one operation and not
// for keeping. For an unknown kind states, shop and levels are null, while prices still points at
// an empty list.
GameDataManager::LineView GameDataManager::Line(int kind) const {
    LineView line;
    line.kind = kind;
    line.planet = NowPlanet();
    line.states = LineStates(kind);
    line.shop = ShopList(kind);
    line.prices = &RowPrices(kind);
    if (kind == FACTORY || kind == CARGO) {
        // Factory and cargo prices are stored in one block per planet: on planet 2, level 3 is in
        // row 2 * PLANET_ROW_STRIDE + 3. The other lines start at row 0.
        line.priceRow0 = line.planet * ContentFiles::PLANET_ROW_STRIDE;
    }
    switch (kind) {
    case DRILL:
        line.levels = &arDrill;
        break;
    case POWER:
        line.levels = &arPower;
        break;
    case ENGINE:
        line.levels = &arEngine;
        break;
    case FACTORY:
    case CARGO:
        // A planet without an entry leaves levels null, and its levels then have no mineral
        // requirements.
        if (const RequireDataFC* planet = At(kind == FACTORY ? arFactory : arCargo, line.planet)) {
            line.levels = &planet->reqDataGrp;
        }
        break;
    default:
        break;
    }
    return line;
}

const GameDataManager::RequireDataGrp* GameDataManager::LevelRequire(const LineView& line, int lv) {
    return line.levels ? At(*line.levels, lv) : nullptr;
}

const GameDataManager::RequireDataGrp* GameDataManager::LevelRequire(int kind, int lv) const {
    return LevelRequire(Line(kind), lv);
}

const std::vector<double>& GameDataManager::RowPrices(int kind) const {
    // Static, since the function returns a reference that must outlive the call.
    static const std::vector<double> NONE;
    switch (kind) {
    case DRILL:
        return arUpgradeMoney[DRILL].ToDoubles(xmlDrillData);
    case POWER:
        return arUpgradeMoney[POWER].ToDoubles(xmlBodyData);
    case ENGINE:
        return arUpgradeMoney[ENGINE].ToDoubles(xmlEngineData);
    case FACTORY:
        return arUpgradeMoney[FACTORY].ToDoubles(xmlFactoryData);
    case CARGO:
        return arUpgradeMoney[CARGO].ToDoubles(xmlCargoData);
    default:
        return NONE;
    }
}

double GameDataManager::RowPrice(int kind, int row) const {
    return DataColumn::At(RowPrices(kind), row);
}

double GameDataManager::LevelPrice(const LineView& line, int lv) {
    return DataColumn::At(*line.prices, line.priceRow0 + lv);
}

double GameDataManager::LevelPrice(int kind, int lv) const {
    return LevelPrice(Line(kind), lv);
}

// Requirements count only as far as the shop row has icons to show them, so a row with 3 icons and
// 5 requirements checks and charges the first 3. Level lv is row lv - 1; without such a row the
// fixed slot count applies.
int GameDataManager::RequireSlots(const std::vector<DataGroupDrill>* list, int lv) {
    if (!list || lv < 1 || lv > static_cast<int>(list->size())) {
        return REQUIRE_SLOT_CNT;
    }
    return static_cast<int>((*list)[lv - 1].icon.size());
}

bool GameDataManager::IsAlreadyBuy(const LineView& line, int lv) {
    // Level 0 and levels past the end have no state and count as not bought.
    const int* st = line.states ? At(*line.states, lv - 1) : nullptr;
    return st && *st > BUY_END_EQUIP;
}

bool GameDataManager::IsAlreadyBuy(int kind, int lv) const {
    return IsAlreadyBuy(Line(kind), lv);
}

bool GameDataManager::isCanBuy(int mineralKind, int mineralCnt, double gold) const {
    // A negative mineral kind selects the gold test and ignores the count; otherwise the gold
    // argument is ignored and the current planet's stock decides.
    if (mineralKind < 0) {
        return gold <= gameData.m_dUserGold;
    }
    return gameData.arMineralState[NowPlanet()].state[mineralKind] >= mineralCnt;
}

bool GameDataManager::HasRequirements(const LineView& line, int lv) const {
    if (const RequireDataGrp* group = LevelRequire(line, lv)) {
        // BuyUpgrade uses the same limit, and the two must stay equal, or a purchase would charge
        // minerals that were never checked.
        const int checked = std::min(RequireSlots(line.shop, lv), static_cast<int>(group->reqData.size()));
        for (int i = 0; i < checked; ++i) {
            const RequireData& req = group->reqData[i];
            // As isCanBuy: a requirement of no mineral kind asks for no gold.
            if (req.kind < 0 ? !(0 <= gameData.m_dUserGold)
                             : gameData.arMineralState[line.planet].state[req.kind] < req.cnt) {
                return false;
            }
        }
    }
    return true;
}

bool GameDataManager::CheckCanBuy(int kind, int lv) const {
    // An unknown line has nothing to pay and passes here, whereas CanBuyAnyLevel answers false for
    // it, having no level to offer.
    if (kind < DRILL || kind > CARGO) {
        return true;
    }
    const LineView line = Line(kind);
    return LevelPrice(line, lv) <= gameData.m_dUserGold && HasRequirements(line, lv);
}

bool GameDataManager::CanBuyAnyLevel(int kind, int lvMax, const std::vector<int>& locks) const {
    if (kind < DRILL || kind > CARGO) {
        return false;
    }
    const LineView line = Line(kind);
    const double gold = gameData.m_dUserGold;
    // The locks list holds level lv at lv - 1, so its length also bounds the search: with lvMax 30
    // and 20 locks, levels 1 to 20 are tried.
    const int last = std::min(lvMax, static_cast<int>(locks.size()));
    for (int lv = 1; lv <= last; ++lv) {
        // The price first: it rules out most levels at the cost of one comparison.
        if (LevelPrice(line, lv) <= gold && locks[lv - 1] != BUY_DISENABLE && !IsAlreadyBuy(line, lv) &&
            HasRequirements(line, lv)) {
            return true;
        }
    }
    return false;
}

void GameDataManager::BuyUpgrade(int kind, int lv) {
    if (kind < DRILL || kind > CARGO) {
        return;
    }
    // Requirements come off the stock of the current planet, also for the lines shared by all
    // planets.
    const LineView line = Line(kind);
    if (const RequireDataGrp* group = LevelRequire(line, lv)) {
        std::vector<int>& stock = gameData.arMineralState[line.planet].state;
        const int paid = std::min(RequireSlots(line.shop, lv), static_cast<int>(group->reqData.size()));
        for (int i = 0; i < paid; ++i) {
            stock[group->reqData[i].kind] -= group->reqData[i].cnt;
        }
    }
    gameData.m_dUserGold -= LevelPrice(line, lv);
}

// Needs a valid kind, as the state list is dereferenced unchecked. Makes lv the one equipped level
// of its line.
void GameDataManager::EquipLevel(int kind, int lv) {
    std::vector<int>& states = *LineStates(kind);
    for (size_t i = 0; i < states.size(); ++i) {
        int& st = states[i];
        if (static_cast<int>(i) + 1 == lv) {
            // Comes first so that lv becomes equipped whatever its earlier state was.
            st = BUY_EQUIP;
        } else if (st > BUY_END_EQUIP) {
            // Levels above BUY_END_EQUIP are owned, including the one equipped until now; they
            // stay owned but are no longer in use.
            st = BUY_NOT_EQUIP;
        } else if (st != BUY_END_EQUIP && st != BUY_DISENABLE) {
            st = BUY_NOT;
        }
    }
    // The locks are updated after the loop because they work on the states it has just written.
    // Four lines also depend on their lab having reached level 1; power has no lab.
    const int planet = NowPlanet();
    switch (kind) {
    case DRILL:
        LevelLocks::CheckLabOpen(GetLabState(LAB_DRILL) > 0, LOCK_DRILL, gameData.arDrillState[0]);
        break;
    case POWER:
        LevelLocks::CheckBodyOpen(gameData.arPowerState[0]);
        break;
    case ENGINE:
        LevelLocks::CheckLabOpen(GetLabState(LAB_ENGINE) > 0, LOCK_ENGINE, gameData.arEngineState[0]);
        break;
    case FACTORY:
        LevelLocks::CheckLabOpen(GetLabState(LAB_FACTORY) > 0, LOCK_FACTORY, gameData.arFactoryState[planet]);
        break;
    case CARGO:
        LevelLocks::CheckLabOpen(GetLabState(LAB_CARGO) > 0, LOCK_CARGO, gameData.arCargoState[planet]);
        break;
    default:
        break;
    }
}

void GameDataManager::SetDrillBuy(int lv) {
    gameData.m_iDrillLv = lv;
    EquipLevel(DRILL, lv);
    // Redrawing comes last, since it reads the states that EquipLevel has just changed.
    SetDrillBuyOK();
}

void GameDataManager::SetPowerBuy(int lv) {
    gameData.m_iPowerLv = lv;
    EquipLevel(POWER, lv);
    SetPowerBuyOK();
}

void GameDataManager::SetEngineBuy(int lv) {
    gameData.m_iEngineLv = lv;
    EquipLevel(ENGINE, lv);
    SetEngineBuyOK();
}

void GameDataManager::SetFactoryBuy(int lv) {
    // Factory and cargo levels are kept per planet, so the purchase affects the current planet
    // alone.
    gameData.m_iFactoryLv[NowPlanet()] = lv;
    EquipLevel(FACTORY, lv);
    SetFactoryBuyOK();
}

void GameDataManager::SetCargoBuy(int lv) {
    gameData.m_iCargoLv[NowPlanet()] = lv;
    EquipLevel(CARGO, lv);
    SetCargoBuyOK();
}
