/*
 * Checks which clips the sound manager asks for, in what order, and which loops are left playing
 * or muted. The fixture runs one frame and throws away the start-up sounds, so each test begins
 * with an empty list of requests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShellWorld.h"
#include "game/shell/SoundManager.h"

namespace {

using Requests = std::vector<std::string>;

class SoundManagerTest : public ::testing::Test {
protected:
    SoundManagerTest() {
        world.Step();
        sound = world.shell.soundManager;
        world.TakeSounds();
    }
    std::vector<platform::SilentAudio::Request> Loops() const { return world.services.audio.PlayingLoops(); }

    ShellWorld world;
    SoundManager* sound = nullptr;
};

TEST_F(SoundManagerTest, PlanetMusicRestartsOnlyWhenThePlanetChangesOrOtherMusicPlayed) {
    EXPECT_EQ(sound->m_iCurBgm, -1);
    sound->SetBGM(2);
    // The same planet again asks for nothing, so its music does not start over.
    sound->SetBGM(2);
    EXPECT_EQ(world.TakeSounds(), Requests{"bgm/2"});
    sound->SetOp();
    // Other music resets the current planet to -1. Without that, SetBGM(2) would take its track as
    // still playing and leave the opening music on.
    EXPECT_EQ(sound->m_iCurBgm, -1);
    sound->SetBGM(2);
    sound->SetEnd();
    sound->SetBGM(4);
    EXPECT_EQ(world.TakeSounds(), (Requests{"bgm/op", "bgm/2", "bgm/end", "bgm/4"}));
    // One track at a time.
    ASSERT_EQ(Loops().size(), 1u);
    EXPECT_EQ(Loops()[0].clip, "bgm/4");
    // Out-of-range planets leave the music alone.
    sound->SetBGM(5);
    sound->SetBGM(-3);
    EXPECT_TRUE(world.TakeSounds().empty());
    EXPECT_EQ(sound->m_iCurBgm, 4);
}

TEST_F(SoundManagerTest, EffectsPlayByNumberOverEachOther) {
    sound->PlayEffect(0);
    sound->PlayEffect(25);
    sound->PlayEffect(0);
    // Numbers 0 to 25 play; 26 and -1 are ignored. Effect 0 is asked for twice, so a repeat is not
    // dropped.
    sound->PlayEffect(26);
    sound->PlayEffect(-1);
    EXPECT_EQ(world.TakeSounds(), (Requests{"effect/0", "effect/25", "effect/0"}));
}

TEST_F(SoundManagerTest, MutingEffectsSilencesTheEventLoopsAlreadyPlayingButNotTheMusic) {
    sound->SetBGM(0);
    sound->PlayUFO();
    sound->PlayHERO();
    sound->SetMuteEFFECT(true);
    for (const auto& loop : Loops()) {
        // Muting reaches the two event loops that are already running and leaves the music's flag
        // alone.
        EXPECT_EQ(loop.muted, loop.clip != "bgm/0") << loop.clip;
    }
    EXPECT_EQ(Loops().size(), 3u);
    sound->PlayEffect(9);
    // A muted effect is still requested, only with its muted flag set.
    EXPECT_EQ(world.services.audio.Requests().back().clip, "effect/9");
    EXPECT_TRUE(world.services.audio.Requests().back().muted);

    sound->SetMuteEFFECT(false);
    sound->SetMuteBGM(true);
    for (const auto& loop : Loops()) {
        EXPECT_EQ(loop.muted, loop.clip == "bgm/0") << loop.clip;
    }
    // Turning an event off ends its loop, so of three loops one is left; the muted music still
    // counts as playing.
    sound->OffUFO();
    sound->OffHERO();
    ASSERT_EQ(Loops().size(), 1u);
    EXPECT_EQ(Loops()[0].clip, "bgm/0");
}

} // namespace
