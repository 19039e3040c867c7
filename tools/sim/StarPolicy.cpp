/*
 * Decides how many stars stay reserved for labs and whether another purchase may use the rest.
 */
#include "StarPolicy.h"

#include <algorithm>

namespace {

constexpr int CHARGE_LAB_SHELLS = 14;

} // namespace

double StarPolicy::Kept(const std::vector<int>& labStates, const LabPrices& prices, double held) {
    if (std::any_of(labStates.begin(), labStates.end(), [](int state) { return state < 0; })) {
        return held;
    }
    double kept = 0.0;
    for (std::size_t lab = 0; lab < labStates.size() && lab < prices.size(); ++lab) {
        // States 0, 1, 0 with prices 10, 20 and none keep 10: the second is already bought, the
        // third has no known price.
        if (prices[lab] && int(lab) != CHARGE_LAB_SHELLS && labStates[lab] == 0) {
            kept += *prices[lab];
        }
    }
    return kept;
}

bool StarPolicy::CanSpend(double price, double held, double kept) {
    // With 10 held and 7 kept, a price of 3 passes and 4 does not.
    return price <= 0.0 ? held > kept : held - price >= kept;
}

bool StarPolicy::MayRefine(const RefineryWish& wish, double held, double kept) {
    if (CanSpend(wish.price, held, kept)) {
        return true;
    }
    return wish.isForQuest && wish.isImpatient &&
           (!wish.isSavingForEveryLab || wish.isNeverSeen || wish.questWait >= STUCK_SECONDS);
}
