#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/SoundBank.h"

namespace {

// Every clip id the sound players ask for has a recipe, each recipe makes some sound within
// its length, and none is allowed near full scale.
TEST(SoundBankTest, EverySoundThePlayersAskForIsMadeQuietlyWithinItsLength) {
    std::set<std::string> ids;
    for (const SoundRecipe& recipe : SoundBank::Recipes()) {
        EXPECT_TRUE(ids.insert(recipe.id).second) << "twice: " << recipe.id;
        EXPECT_FALSE(recipe.notes.empty()) << recipe.id;
        EXPECT_GT(recipe.seconds, 0.0f) << recipe.id;
        EXPECT_GT(recipe.peak, 0.0f) << recipe.id;
        EXPECT_LE(recipe.peak, SoundBank::EFFECT_PEAK) << recipe.id;
        for (const SoundNote& note : recipe.notes) {
            EXPECT_GE(note.at, 0.0f) << recipe.id;
            EXPECT_LE(note.at + note.seconds, recipe.seconds + 1e-4f) << recipe.id;
            EXPECT_GT(note.gain, 0.0f) << recipe.id;
            EXPECT_LE(note.gain, 1.0f) << recipe.id;
        }
        // Music loops are quieter than effects so that effects stay heard over them.
        EXPECT_EQ(recipe.isLoop, recipe.peak < SoundBank::EFFECT_PEAK) << recipe.id;
    }
    std::set<std::string> wanted{SoundBank::OP_ID, SoundBank::END_ID, SoundBank::UFO_ID, SoundBank::HERO_ID};
    for (int kind = 0; kind < SoundBank::EFFECT_COUNT; ++kind) {
        wanted.insert(SoundBank::EffectId(kind));
    }
    for (int planet = 0; planet < SoundBank::PLANET_COUNT; ++planet) {
        wanted.insert(SoundBank::BgmId(planet));
    }
    EXPECT_EQ(ids, wanted);
}

} // namespace
