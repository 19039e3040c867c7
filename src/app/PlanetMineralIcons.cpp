/*
 * Shows the icons of the minerals each planet can yield and lays them out as one centred row,
 * leaving their height in the group as it was.
 */
#include "app/PlanetMineralIcons.h"

#include <algorithm>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/state/GameData.h"
#include "platform/scene/SceneObject.h"

void PlanetMineralIcons::OnFirstFrame() {
    const GameDataManager& owner = *GameDataManager::instance;
    std::vector<std::vector<float>> pers(GameDataManager::MINERAL_BAND_CNT,
                                         std::vector<float>(GameData::MINERAL_CNT, 0.0f));
    for (size_t p = 0; p < icons.size(); ++p) {
        owner.GetMineralPer(pers, static_cast<int>(p));
        std::vector<platform::SceneObject*> found;
        for (size_t m = 0; m < icons[p].size(); ++m) {
            const bool isFound = std::any_of(pers.begin(), pers.end(),
                                             [m](const std::vector<float>& band) { return band[m] > 0.0f; });
            icons[p][m]->SetActive(isFound);
            if (isFound) {
                found.push_back(icons[p][m]);
            }
        }
        // Without this, front() would be called on an empty list and the count below would divide
        // by zero.
        if (found.empty()) {
            continue;
        }
        // Smaller icons where a planet yields more than the row holds.
        const float width = found.front()->Parent()->size.x;
        const float count = static_cast<float>(found.size());
        // In a row 200 wide, 8 icons get (200 - 28) / 8 = 21.5 each and fill it from 0, while 3
        // icons keep 26 and start at (200 - 86) / 2 = 57.
        const float icon = std::min(ICON, (width - (count - 1.0f) * GAP) / count);
        const float left = (width - (count * (icon + GAP) - GAP)) / 2.0f;
        for (size_t k = 0; k < found.size(); ++k) {
            found[k]->size = {icon, icon};
            found[k]->localPosition.x = left + static_cast<float>(k) * (icon + GAP);
        }
    }
}
