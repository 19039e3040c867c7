/*
 * Opens the upgrade popups in a test world with the shipped sentences and compares the text of
 * chosen shop rows with the whole expected sentence, so both the wording and the form of the
 * number are checked.
 */
#include <gtest/gtest.h>

#include "game/world/GameManager.h"
#include "support/TestWorld.h"

namespace {

// The row's name appears twice in the path, once for the row and once in front of its text: list
// "drill" and row 2 end in drill.content/drill[2]/drill[2].textGives. The kind picks the
// previewGrp inside popups[1].
std::string GivesOf(TestWorld& world, const std::string& page, const std::string& list, int kind, int row) {
    const std::string name = list + "[" + std::to_string(row) + "]";
    return world.TextOf("Popups/popups[1]/previewGrp[" + std::to_string(kind) + "]/" + page + "/" + list +
                        ".content/" + name + "/" + name + ".textGives");
}

TEST(ShopRowGivesTest, EveryRowSaysWhatItsLevelGivesInTheNumberForm) {
    // The small fixture tables with the shipped sentences.
    TestWorld::Options options;
    options.isShippedTexts = true;
    TestWorld world(options);
    world.Step(2);
    const struct {
        const char* popup;
        const char* page;
        const char* list;
        int kind;
        int row;
        const char* gives;
    } cases[] = {
        {"upgradeDrill", "page_Drill", "drill", 0, 0, "Drill power 10"},
        {"upgradeDrill", "page_Drill", "drill", 0, 2, "Drill power 30"},
        {"upgradeFactory", "page_Factory", "factory", 3, 0, "Gathering rating 2/s"},
        // The depot's capacity is an amount, written short.
        {"upgradeCargo", "page_Cargo", "cargo", 4, 34, "Capacity 3.60K"},
    };
    for (const auto& c : cases) {
        world.Gm().ShowPopup(c.popup);
        world.Step(2);
        EXPECT_EQ(GivesOf(world, c.page, c.list, c.kind, c.row), c.gives) << c.list << " " << c.row;
    }
}

} // namespace
