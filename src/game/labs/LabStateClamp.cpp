/*
 * Clamps the first lab record and the two purchase counters in place; the record must already hold
 * LAB_CNT entries.
 */
#include "game/labs/LabStateClamp.h"

#include <algorithm>

#include "game/labs/LabCatalogue.h"
#include "game/state/GameData.h"

namespace LabStateClamp {

void Apply(GameData& data, const LabCatalogue& catalogue) {
    std::vector<int>& labs = data.arLabState[0].state;
    for (int lab = 0; lab < LabCatalogue::LAB_CNT; ++lab) {
        int& state = labs[size_t(lab)];
        state = std::clamp(state, -1, catalogue.StateMax(lab));
    }
    const auto clampCount = [&](int& count, int lab) {
        // std::clamp needs its upper bound at or above the lower, so a negative maximum is raised
        // to 0 first.
        count = std::clamp(count, 0, std::max(catalogue.BuyCntMax(lab), 0));
    };
    clampCount(data.m_iLab13BuyCnt, LabCatalogue::LAB_KITS);
    clampCount(data.m_iLab14BuyCnt, LabCatalogue::LAB_SHELLS);
}

} // namespace LabStateClamp
