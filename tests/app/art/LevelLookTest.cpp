/*
 * Checks how a part's level picture is chosen from its animator: the highest layer weighing at
 * least one half gives the number after the base name, and 0 stands when there is none. Each
 * change is followed by a frame before the sprite is read.
 */
#include <gtest/gtest.h>

#include "app/art/LevelLook.h"
#include "platform/scene/Animator.h"
#include "platform/scene/SpriteRenderer.h"
#include "support/TestRunner.h"

namespace {

using platform::Animator;
using platform::AnimatorController;

// The count includes the base layer: Levels(4) has levels 1 to 3. They start at weight 0, so a new
// controller shows level 0.
std::shared_ptr<const AnimatorController> Levels(int layerCnt) {
    auto controller = std::make_shared<AnimatorController>("levels");
    controller->AddLayer("base");
    for (int layer = 1; layer < layerCnt; ++layer) {
        controller->AddLayer("lv" + std::to_string(layer), 0.0f);
    }
    return controller;
}

TEST(LevelLookTest, ThePictureFollowsTheWeightsAndAnAnimatorAddedLater) {
    TestRunner t;
    platform::SceneObject* part = nullptr;
    t.Load("Main", [&](platform::Scene& scene) {
        part = scene.CreateObject("part");
        part->AddComponent<platform::SpriteRenderer>();
        part->AddComponent<LevelLook>()->base = "drill";
    });
    const auto sprite = [&] { return part->GetComponent<platform::SpriteRenderer>()->sprite; };
    t.Step();
    EXPECT_EQ(sprite(), "drill/0") << "no animator: level 0";

    Animator* animator = part->AddComponent<Animator>();
    animator->SetController(Levels(4));
    animator->SetLayerWeight(2, 1.0f);
    t.Step();
    EXPECT_EQ(sprite(), "drill/2");

    animator->SetLayerWeight(3, 0.5f);
    t.Step();
    EXPECT_EQ(sprite(), "drill/3") << "the highest layer at one half or more";
    // Layer 2 still has weight 1 from above, so the picture falls back to it and not to level 0.
    animator->SetLayerWeight(3, 0.49f);
    t.Step();
    EXPECT_EQ(sprite(), "drill/2");

    // A second animator is not the one shown.
    part->AddComponent<Animator>()->SetController(Levels(4));
    // Layer 3 is still at 0.49, too little to show.
    animator->SetLayerWeight(2, 0.0f);
    t.Step();
    EXPECT_EQ(sprite(), "drill/0");
    animator->SetController(Levels(2));
    animator->SetLayerWeight(1, 1.0f);
    t.Step();
    EXPECT_EQ(sprite(), "drill/1") << "a swapped controller";
}

} // namespace
