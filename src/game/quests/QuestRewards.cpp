/*
 * Works out what a reward opens and what a delivery costs, using only the values and the record
 * passed in; saving and display stay with the caller. CanDeliver and PayDelivery find a mineral
 * through the same CargoOf lookup, so they test and charge the same entry.
 */
#include "game/quests/QuestRewards.h"

#include <algorithm>
#include <array>

#include "game/quests/QuestTable.h"

namespace {

// Indexed by lab, and the text numbers do not follow the lab order: lab 2 shows text 555, lab 4
// text 552.
constexpr std::array<int, GameData::LAB_CNT> LAB_OPEN_TEXT{550, 551, 555, 554, 552, 559, 558, 557, 562, 561,
                                                           553, 556, 560, 0,   0,   563, 564, 565, 566, 567};

// The cargo entry of mineral `param` on planet `nowPlanet`, or null outside the record.
template <typename Record> auto* CargoOf(Record& data, int param, int nowPlanet) {
    // The pointer type follows the record: const for CanDeliver, writable for PayDelivery. Both
    // returns need this one type for the deduced result to compile.
    decltype(&data.arMineralState[0].state[0]) none = nullptr;
    if (nowPlanet < 0 || nowPlanet >= static_cast<int>(data.arMineralState.size())) {
        return none;
    }
    auto& cargo = data.arMineralState[size_t(nowPlanet)].state;
    return param >= 0 && param < static_cast<int>(cargo.size()) ? &cargo[size_t(param)] : none;
}

} // namespace

int QuestRewards::LabOpenTextIdx(int idx) {
    return idx >= 0 && idx < static_cast<int>(LAB_OPEN_TEXT.size()) ? LAB_OPEN_TEXT[size_t(idx)] : 0;
}

// Only -1 changes: a lab at 3 stays at 3, so a reward cannot reset progress.
int QuestRewards::OpenedLabState(int labState) {
    return labState == -1 ? 0 : labState;
}

int QuestRewards::OpenedRefineryState(int refineryState) {
    return std::max(refineryState, 1);
}

bool QuestRewards::CanDeliver(const GameData& data, int kind, int param, double target, int nowPlanet) {
    if (kind == QuestTable::KIND_GOLD) {
        return data.m_dUserGold >= target;
    }
    if (kind == QuestTable::KIND_MINERAL) {
        const int* cargo = CargoOf(data, param, nowPlanet);
        // Cut to a whole number exactly as PayDelivery does, so the amount tested equals the
        // amount taken.
        return cargo && *cargo >= static_cast<int>(target);
    }
    return true;
}

// Subtracts without testing the holdings, so the caller must have made sure they cover the target.
// A mineral or planet outside the record costs nothing.
void QuestRewards::PayDelivery(GameData& data, int kind, int param, double target, int nowPlanet) {
    if (kind == QuestTable::KIND_GOLD) {
        data.m_dUserGold -= target;
    } else if (kind == QuestTable::KIND_MINERAL) {
        if (int* cargo = CargoOf(data, param, nowPlanet)) {
            *cargo -= static_cast<int>(target);
        }
    }
}
