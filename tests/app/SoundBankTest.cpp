#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "app/SoundBank.h"
#include "platform/audio/ClipBank.h"

namespace {

int LoudestSample(const std::vector<int16_t>& pcm) {
    int loudest = 0;
    for (int16_t sample : pcm) {
        loudest = std::max(loudest, std::abs(static_cast<int>(sample)));
    }
    return loudest;
}

// Every clip id the sound players ask for is registered, each clip is audible, exactly its
// recipe's length (a loop must repeat without a gap or a cut note), and stays below its
// peak: music and event loops quieter than effects, nothing near full scale.
TEST(SoundBankTest, EverySoundThePlayersAskForIsMadeAudibleQuietAndToLength) {
    std::set<std::string> ids;
    for (const SoundRecipe& recipe : SoundBank::Recipes()) {
        EXPECT_TRUE(ids.insert(recipe.id).second) << "twice: " << recipe.id;
        for (const SoundNote& note : recipe.notes) {
            EXPECT_LE(note.at + note.voice.seconds, recipe.seconds + 1e-4f) << recipe.id;
        }
        EXPECT_EQ(recipe.isLoop, recipe.peak < SoundBank::EFFECT_PEAK) << recipe.id;
        const std::vector<int16_t> pcm = SoundBank::Render(recipe);
        EXPECT_EQ(pcm.size(), platform::Synth::SampleCount(recipe.seconds)) << recipe.id;
        const int loudest = LoudestSample(pcm);
        EXPECT_GT(loudest, 32767 * recipe.peak * 0.5f) << recipe.id;
        EXPECT_LE(loudest, 32767 * recipe.peak + 1.0f) << recipe.id;
    }

    std::set<std::string> wanted{SoundBank::OP_ID, SoundBank::END_ID, SoundBank::TITLE_ID, SoundBank::UFO_ID,
                                 SoundBank::HERO_ID};
    for (int kind = 0; kind < SoundBank::EFFECT_COUNT; ++kind) {
        wanted.insert(SoundBank::EffectId(kind));
    }
    for (int planet = 0; planet < SoundBank::PLANET_COUNT; ++planet) {
        wanted.insert(SoundBank::BgmId(planet));
    }
    EXPECT_EQ(ids, wanted);

    platform::ClipBank clips;
    SoundBank::Register(clips);
    for (const std::string& id : wanted) {
        EXPECT_NE(clips.Find(id), nullptr) << id;
    }
}

} // namespace
