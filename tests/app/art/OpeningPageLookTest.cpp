#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/ShellSprites.h"
#include "app/art/PictureBook.h"
#include "game/shell/OpManager.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

// Each page of the opening story shows a picture of its own, taps turn the pictures with
// the pages, and the hint to click sits under the text.
TEST(OpeningPageLookTest, EveryPageShowsItsOwnPictureAndTheHint) {
    TestWorld::Options options;
    options.isShippedTexts = true;
    TestWorld world(options);
    world.Step(2);
    world.Gm().Panel_Op->SetActive(true);
    world.Step(2);
    const std::string panel = world.Gm().Panel_Op->Path();
    const auto* art = world.Find(panel + "/art")->GetComponent<platform::Image>();
    std::set<std::string> files;
    for (int page = 0; page < ShellSprites::OP_PAGES; ++page) {
        EXPECT_EQ(art->sprite, ShellSprites::OpPage(page));
        for (const PictureBook::Entry& entry : PictureBook::Entries()) {
            if (entry.id == art->sprite) {
                files.insert(entry.file);
            }
        }
        EXPECT_TRUE(world.IsShown(panel + "/textHint"));
        world.Tap(world.Gm().Panel_Op);
        world.Step(2);
    }
    EXPECT_EQ(files.size(), static_cast<std::size_t>(ShellSprites::OP_PAGES));
    // The closing keeps the last page's picture while it fades.
    EXPECT_EQ(art->sprite, ShellSprites::OpPage(ShellSprites::OP_PAGES - 1));
    EXPECT_EQ(world.Find(panel + "/textHint")->GetComponent<platform::Text>()->GetText(),
              "Click to continue");
}
