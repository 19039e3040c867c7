/*
 * Compares the mineral icons in the planet popup with the table that decides what the ground
 * yields. For each planet it fetches the chances by depth band, expects an icon to be active
 * exactly when some band gives that mineral a chance, and measures the active icons to see that
 * they sit centred in their group.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/GameDataManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TestWorld.h"

namespace {

// Each planet of the planet-move popup pictures exactly the minerals its table gives a chance.
TEST(PlanetMineralIconsTest, EachPlanetShowsTheMineralsItsGroundYieldsInOneCentredRow) {
    TestWorld world;
    world.Step(2);
    std::vector<std::vector<float>> pers(GameDataManager::MINERAL_BAND_CNT,
                                         std::vector<float>(GameManager::MINERAL_CNT, 0.0f));
    for (int p = 0; p < GameManager::PLANET_CNT; ++p) {
        const std::string cell = "Popups/popups[0]/Button_Planet[" + std::to_string(p) + "]/";
        // Planets from 3 on keep their icons in a numbered group that starts again at 0, so planet
        // 3 uses space_mineral_grp[0].
        const std::string group =
            cell + (p >= 3 ? "space_mineral_grp[" + std::to_string(p - 3) + "]/" : "mineralIcons/");
        GameDataManager::instance->GetMineralPer(pers, p);
        // Starts inside out, so the first icon found sets both edges. If none is found, left stays
        // above right and the check below reports it.
        float left = 1e9f;
        float right = -1e9f;
        for (int m = 0; m < GameManager::MINERAL_CNT; ++m) {
            const bool isFound = std::any_of(pers.begin(), pers.end(),
                                             [m](const std::vector<float>& band) { return band[m] > 0; });
            const platform::SceneObject* icon = world.Find(group + "icon[" + std::to_string(m) + "]");
            ASSERT_NE(icon, nullptr) << group << m;
            EXPECT_EQ(icon->ActiveSelf(), isFound) << group << m;
            if (isFound) {
                left = std::min(left, icon->localPosition.x);
                right = std::max(right, icon->localPosition.x + icon->size.x);
            }
        }
        const float width = world.Find(group)->size.x;
        ASSERT_LT(left, right) << "planet " << p << " shows no mineral";
        EXPECT_GE(left, -0.01f);
        EXPECT_LE(right, width + 0.01f);
        // The gap before the row must equal the gap after it, to within half a unit.
        EXPECT_NEAR(left, width - right, 0.5f) << "planet " << p << "'s row is not centred";
    }
}

} // namespace
