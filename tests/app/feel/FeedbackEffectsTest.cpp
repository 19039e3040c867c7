/*
 * Plays short stretches of a real game and inspects what the feedback leaves in the scene: the
 * rising amount and the dots of a sale, the drill's dust, and the look of a held button. The sale
 * tests start from a known cargo and no gold, with reduced motion either on or off. Results are
 * read a fixed number of frames after the tap or press, so the frame counts here are tied to how
 * long the effects last.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/feel/Particles.h"
#include "app/feel/PressFeedback.h"
#include "game/data/NumberManager.h"
#include "game/state/GameData.h"
#include "game/world/GameManager.h"
#include "platform/scene/Image.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Text.h"
#include "support/TestWorld.h"

namespace {

const std::string NUMBER = "HUD/Effects/number[0]";

// A game with three coal in the cargo, the reduced motion switch stored as given.
TestWorld::Options CargoWorld(bool isReducedMotion) {
    TestWorld::Options options;
    options.prepare = [](GameData& data) {
        data.m_dUserGold = 0;
        data.arMineralState[0].state[0] = 3;
    };
    options.editDataFolder = [isReducedMotion](const std::filesystem::path& folder) {
        // Without reduced motion no file is written and the default applies. With it, the settings
        // file holds just this line.
        if (isReducedMotion) {
            std::ofstream(folder / "settings.txt") << "reduced_motion=on\n";
        }
    };
    return options;
}

// When no amount is shown the defaults stay, so an empty text tells the caller that nothing
// appeared.
struct Seen {
    std::string text;
    float y = 0;
    float alpha = 0;
    int dots = 0;
};

// Sells the cargo and looks at the rising amount and the dots `frames` frames later.
Seen SellAndLook(TestWorld& world, int frames) {
    world.Step(2);
    world.Tap("HUD/animSelling");
    world.Step(frames);
    Seen seen;
    if (world.IsShown(NUMBER)) {
        seen.text = world.TextOf(NUMBER);
        seen.y = world.Find(NUMBER)->CanvasRect().y;
        seen.alpha = world.Find(NUMBER)->GetComponent<platform::Text>()->GetColor().a;
    }
    // This counts all live dots, those of the drill's dust included.
    seen.dots = world.Find("HUD/Effects")->GetComponent<Particles>()->LiveCount();
    return seen;
}

TEST(FeedbackEffectsTest, ASaleThrowsGoldAndItsAmountRisesFadesAndGoes) {
    TestWorld world(CargoWorld(false));
    const Seen first = SellAndLook(world, 1);
    ASSERT_GT(world.Data().m_dUserGold, 0.0) << "nothing was sold";
    // The gold started at 0, so what the player owns now is exactly what the sale brought.
    EXPECT_EQ(first.text,
              std::string("+").append(NumberManager::instance->GetNumber(world.Data().m_dUserGold, true)));
    EXPECT_GT(first.dots, 0);

    world.Step(40);
    const platform::Rect later = world.Find(NUMBER)->CanvasRect();
    // Y grows downward, so a rising amount has a smaller y: more than 20 units less after 40
    // further frames.
    EXPECT_LT(later.y, first.y - 20.0f) << "the amount rises";
    EXPECT_LT(world.Find(NUMBER)->GetComponent<platform::Text>()->GetColor().a, first.alpha) << "and fades";
    // By now 101 frames have passed since the tap: 1, then 40, then 60.
    world.Step(60);
    EXPECT_FALSE(world.IsShown(NUMBER));
    // The sale's burst has fallen away; only the drill's dust goes on.
    EXPECT_LT(world.Find("HUD/Effects")->GetComponent<Particles>()->LiveCount(), first.dots - 10);
}

TEST(FeedbackEffectsTest, WithReducedMotionNoDotsAreThrownAndTheAmountStaysInPlace) {
    TestWorld world(CargoWorld(true));
    ASSERT_TRUE(world.Find("HUD")->GetScene().isReducedMotion);
    const Seen first = SellAndLook(world, 1);
    ASSERT_FALSE(first.text.empty()) << "the amount still shows";
    EXPECT_EQ(first.dots, 0);
    // Drilling on, gathering more: still no dust and no puffs.
    world.Data().arMineralState[0].state[1] += 2;
    world.Step(40);
    EXPECT_EQ(world.Find("HUD/Effects")->GetComponent<Particles>()->LiveCount(), 0);
    EXPECT_FLOAT_EQ(world.Find(NUMBER)->CanvasRect().y, first.y);
}

TEST(FeedbackEffectsTest, DrillingRaisesDustAndTheSameGameThrowsTheSameDots) {
    // Each call builds a new world and runs the same 90 frames. The positions are compared
    // exactly, so chance taken from a clock, or state left over from the first world, would make
    // the two lists differ.
    const auto dots = [] {
        TestWorld world(CargoWorld(false));
        world.Step(90);
        std::vector<float> at;
        for (int i = 0; i < Particles::POOL; ++i) {
            const platform::SceneObject* dot = world.Find("HUD/Effects/dot[" + std::to_string(i) + "]");
            // Dots at rest in the pool are skipped, so an empty list means that no dust is flying.
            if (dot->ActiveSelf()) {
                at.push_back(dot->localPosition.x);
                at.push_back(dot->localPosition.y);
            }
        }
        return at;
    };
    const std::vector<float> first = dots();
    EXPECT_FALSE(first.empty()) << "the drill cuts deeper with no dust";
    EXPECT_EQ(first, dots());
}

} // namespace

namespace {

TEST(PressFeedbackTest, AHeldButtonDarkensAndItsCaptionSinksUntilReleasedWithoutMovingItsArea) {
    TestWorld world;
    world.Step(2);
    platform::SceneObject* store = world.Find("HUD/Menu/Button_Store");
    // Area, colour and caption height are taken before the press, as the values the button must
    // come back to.
    const platform::Rect area = store->CanvasRect();
    const platform::Color face = store->GetComponent<platform::Image>()->color;
    const float captionY = store->FindChild("caption")->localPosition.y;

    world.Press({area.x + area.w / 2, area.y + area.h / 2});
    world.Step(3);
    EXPECT_LT(store->GetComponent<platform::Image>()->color.r, face.r);
    // The offset is added because a larger y lies lower on the screen.
    EXPECT_FLOAT_EQ(store->FindChild("caption")->localPosition.y, captionY + PressFeedback::SINK);
    EXPECT_EQ(store->CanvasRect().y, area.y) << "where it takes presses stays put";

    // The release uses the area measured before the press. It counts as a click only if the button
    // still takes the pointer there.
    world.Release({area.x + area.w / 2, area.y + area.h / 2});
    world.Step(12);
    // The colour is compared exactly, so within 12 frames it must have returned fully, not just
    // nearly.
    EXPECT_EQ(store->GetComponent<platform::Image>()->color, face);
    EXPECT_FLOAT_EQ(store->FindChild("caption")->localPosition.y, captionY);
    EXPECT_TRUE(world.Gm().popups[GameManager::POPUP_STORE]->ActiveInHierarchy()) << "the click still counts";
}

} // namespace
