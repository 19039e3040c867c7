#include <algorithm>
#include <utility>

#include "game/data/ContentFiles.h"
#include "game/data/GameDataManager.h"
#include "game/economy/EquipKind.h"
#include "game/economy/LevelLocks.h"

namespace {

using namespace EquipKind;

// The labs that open the higher levels of a line, and the first entry they lock.
constexpr int LAB_DRILL = 4;
constexpr int LAB_ENGINE = 3;
constexpr int LAB_FACTORY = 5;
constexpr int LAB_CARGO = 6;
constexpr int LOCK_DRILL = 4;
constexpr int LOCK_ENGINE = 9;
constexpr int LOCK_FACTORY = 14;
constexpr int LOCK_CARGO = 19;

template <typename T> const T* At(const std::vector<T>& list, int idx) {
    return idx >= 0 && idx < static_cast<int>(list.size()) ? &list[idx] : nullptr;
}

} // namespace

std::vector<int>* GameDataManager::LineStates(int kind) {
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
        return &gameData.arFactoryState[economyEvents.NowPlanet()].state;
    case CARGO:
        return &gameData.arCargoState[economyEvents.NowPlanet()].state;
    default:
        return nullptr;
    }
}

const GameDataManager::RequireDataGrp* GameDataManager::LevelRequire(int kind, int lv) const {
    switch (kind) {
    case DRILL:
        return At(arDrill, lv);
    case POWER:
        return At(arPower, lv);
    case ENGINE:
        return At(arEngine, lv);
    case FACTORY:
    case CARGO: {
        const RequireDataFC* planet = At(kind == FACTORY ? arFactory : arCargo, economyEvents.NowPlanet());
        return planet ? At(planet->reqDataGrp, lv) : nullptr;
    }
    default:
        return nullptr;
    }
}

double GameDataManager::RowPrice(int kind, int row) const {
    switch (kind) {
    case DRILL:
        return GetDrillValue(row, "upgradeMoney").ToDouble();
    case POWER:
        return GetPowerValue(row, "upgradeMoney").ToDouble();
    case ENGINE:
        return GetEngineValue(row, "upgradeMoney").ToDouble();
    case FACTORY:
        return GetFactoryValue(row, "upgradeMoney").ToDouble();
    case CARGO:
        return GetCargoValue(row, "upgradeMoney").ToDouble();
    default:
        return 0;
    }
}

double GameDataManager::LevelPrice(int kind, int lv) const {
    const bool isPlanetLine = kind == FACTORY || kind == CARGO;
    return RowPrice(kind,
                    isPlanetLine ? economyEvents.NowPlanet() * ContentFiles::PLANET_ROW_STRIDE + lv : lv);
}

bool GameDataManager::IsAlreadyBuy(int kind, int lv) const {
    const std::vector<int>* states = LineStates(kind);
    const int* st = states ? At(*states, lv - 1) : nullptr;
    return st && *st > BUY_END_EQUIP;
}

bool GameDataManager::isCanBuy(int mineralKind, int mineralCnt, double gold) const {
    if (mineralKind < 0) {
        return gold <= gameData.m_dUserGold;
    }
    return gameData.arMineralState[economyEvents.NowPlanet()].state[mineralKind] >= mineralCnt;
}

bool GameDataManager::CheckCanBuy(int kind, int lv) const {
    if (kind < DRILL || kind > CARGO) {
        return true;
    }
    bool ok = true;
    if (const RequireDataGrp* group = LevelRequire(kind, lv)) {
        const int checked = std::min(RequireSlots(kind, lv), static_cast<int>(group->reqData.size()));
        for (int i = 0; i < checked && ok; ++i) {
            ok = isCanBuy(group->reqData[i].kind, group->reqData[i].cnt, 0);
        }
    }
    return ok && isCanBuy(-1, -1, LevelPrice(kind, lv));
}

void GameDataManager::BuyUpgrade(int kind, int lv) {
    if (kind < DRILL || kind > CARGO) {
        return;
    }
    if (const RequireDataGrp* group = LevelRequire(kind, lv)) {
        std::vector<int>& stock = gameData.arMineralState[economyEvents.NowPlanet()].state;
        const int paid = std::min(RequireSlots(kind, lv), static_cast<int>(group->reqData.size()));
        for (int i = 0; i < paid; ++i) {
            stock[group->reqData[i].kind] -= group->reqData[i].cnt;
        }
    }
    gameData.m_dUserGold -= LevelPrice(kind, lv);
}

void GameDataManager::EquipLevel(int kind, int lv) {
    std::vector<int>& states = *LineStates(kind);
    for (size_t i = 0; i < states.size(); ++i) {
        int& st = states[i];
        if (static_cast<int>(i) + 1 == lv) {
            st = BUY_EQUIP;
        } else if (st > BUY_END_EQUIP) {
            st = BUY_NOT_EQUIP;
        } else if (st != BUY_END_EQUIP && st != BUY_DISENABLE) {
            st = BUY_NOT;
        }
    }
    const int planet = economyEvents.NowPlanet();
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
    gameData.m_iFactoryLv[economyEvents.NowPlanet()] = lv;
    EquipLevel(FACTORY, lv);
    SetFactoryBuyOK();
}

void GameDataManager::SetCargoBuy(int lv) {
    gameData.m_iCargoLv[economyEvents.NowPlanet()] = lv;
    EquipLevel(CARGO, lv);
    SetCargoBuyOK();
}
