/*
 * Drives a loader over an empty clip bank and looks up ids after each call: a first batch is made
 * at once, then one clip per call, with preferred ids moved ahead, until none is left.
 */
#include <gtest/gtest.h>

#include "app/SoundLoader.h"
#include "platform/audio/ClipBank.h"

namespace {

TEST(SoundLoaderTest, MakesTheSoundsAskedForFirstThenTheRestOneAtATime) {
    platform::ClipBank clips;
    SoundLoader loader(clips);
    loader.RegisterFirst({SoundBank::TITLE_ID, SoundBank::EffectId(0), "no/such"});
    EXPECT_NE(clips.Find(SoundBank::TITLE_ID), nullptr);
    EXPECT_NE(clips.Find(SoundBank::EffectId(0)), nullptr);
    EXPECT_EQ(clips.Find(SoundBank::EffectId(1)), nullptr);

    ASSERT_TRUE(loader.RegisterNext());
    EXPECT_NE(clips.Find(SoundBank::EffectId(1)), nullptr); // the rest in their own order
    EXPECT_EQ(clips.Find(SoundBank::EffectId(2)), nullptr);

    // Effect 0 is made already, so this list leaves two clips to make. The next two calls make
    // them in the order given here, and effect 2, whose turn it would have been, waits.
    loader.Prefer({SoundBank::OP_ID, SoundBank::EffectId(5), SoundBank::EffectId(0)});
    EXPECT_EQ(clips.Find(SoundBank::OP_ID), nullptr); // preferred, not made yet
    ASSERT_TRUE(loader.RegisterNext());
    EXPECT_NE(clips.Find(SoundBank::OP_ID), nullptr);
    EXPECT_EQ(clips.Find(SoundBank::EffectId(5)), nullptr);
    ASSERT_TRUE(loader.RegisterNext());
    EXPECT_NE(clips.Find(SoundBank::EffectId(5)), nullptr);
    EXPECT_EQ(clips.Find(SoundBank::EffectId(2)), nullptr);

    loader.RegisterAll();
    EXPECT_TRUE(loader.IsDone());
    EXPECT_FALSE(loader.RegisterNext());
    for (const SoundRecipe& recipe : SoundBank::Recipes()) {
        EXPECT_NE(clips.Find(recipe.id), nullptr) << recipe.id;
    }
}

} // namespace
