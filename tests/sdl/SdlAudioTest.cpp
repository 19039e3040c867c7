#include "platform/sdl/SdlAudio.h"
#include "platform/audio/ClipBank.h"
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace platform;

namespace {

// Two small clips made the way the game's own sounds will be: a chime and a music loop.
void RegisterDemoClips(ClipBank& bank) {
    Synth synth(3);
    std::vector<float> chime = synth.Tone(Wave::Sine, 880.0f, 0.25f, {0.005f, 0.05f, 0.4f, 0.15f});
    Synth::MixAt(chime, synth.Sweep(Wave::Triangle, 660.0f, 1320.0f, 0.2f), 0.05f, 0.5f);
    bank.Register("effect/chime", Synth::ToPcm(chime));

    std::vector<float> loop;
    const float notes[] = {262.0f, 330.0f, 392.0f, 523.0f};
    for (int i = 0; i < 4; ++i) {
        Synth::MixAt(loop, synth.Tone(Wave::Triangle, notes[i], 0.25f), 0.25f * i);
    }
    Synth::MixAt(loop, synth.Noise(1.0f, {0.0f, 0.02f, 0.0f, 0.0f}), 0.0f, 0.3f);
    bank.Register("bgm/loop", Synth::ToPcm(loop));
    // A flat step: two of them over each other add up however far apart they start.
    bank.Register("effect/step", Synth::ToPcm(std::vector<float>(Synth::SampleCount(0.2f), 0.2f)));
}

// Sends the mixer's output to a file (SDL's disk driver) so the test hears what plays.
class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_file = std::filesystem::temp_directory_path() /
                 ("stratovex_audio_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", m_file.c_str(), 1);
        RegisterDemoClips(m_bank);
    }
    void TearDown() override { std::filesystem::remove(m_file); }

    // Interleaved stereo samples written so far; the audio object must be closed first.
    std::vector<int16_t> Output() const {
        std::ifstream in(m_file, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::vector<int16_t> samples(bytes.size() / 2);
        std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
        return samples;
    }
    static int Peak(const std::vector<int16_t>& s) {
        int peak = 0;
        for (int16_t v : s) {
            peak = std::max(peak, std::abs(static_cast<int>(v)));
        }
        return peak;
    }

    std::filesystem::path m_file;
    ClipBank m_bank;
};

} // namespace

TEST_F(SdlAudioTest, OneShotsPlayOverEachOtherAndEnd) {
    {
        SdlAudio audio(m_bank);
        std::string error;
        ASSERT_TRUE(audio.Open(error)) << error;
        const VoiceId a = audio.Play("effect/step", false, 1.0f, false);
        const VoiceId b = audio.Play("effect/step", false, 1.0f, false);
        ASSERT_NE(a, 0u);
        ASSERT_NE(b, 0u);
        EXPECT_NE(a, b);
        EXPECT_TRUE(audio.IsPlaying(a));
        EXPECT_TRUE(audio.IsPlaying(b));
        SDL_Delay(1000);
        EXPECT_FALSE(audio.IsPlaying(a));
        EXPECT_FALSE(audio.IsPlaying(b));
    }
    const std::vector<int16_t> out = Output();
    // Both voices sounded at once: twice the level of one.
    const int one = static_cast<int>(std::lround(0.2f * 32767));
    EXPECT_NEAR(Peak(out), 2 * one, 2);
}

TEST_F(SdlAudioTest, MusicLoopsUntilStopped) {
    SdlAudio audio(m_bank);
    std::string error;
    ASSERT_TRUE(audio.Open(error)) << error;
    const VoiceId music = audio.Play("bgm/loop", true, 1.0f, false);
    const VoiceId once = audio.Play("bgm/loop", false, 1.0f, false);
    ASSERT_NE(music, 0u);
    SDL_Delay(1600); // longer than the one-second clip
    EXPECT_FALSE(audio.IsPlaying(once));
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST_F(SdlAudioTest, MutingSilencesWhatAlreadyPlays) {
    const auto run = [&](bool unmute) {
        {
            SdlAudio audio(m_bank);
            std::string error;
            EXPECT_TRUE(audio.Open(error)) << error;
            const VoiceId music = audio.Play("bgm/loop", true, 1.0f, true);
            EXPECT_NE(music, 0u);
            if (unmute) {
                audio.SetMuted(music, false);
            }
            SDL_Delay(300);
        }
        return Output();
    };
    const std::vector<int16_t> muted = run(false);
    ASSERT_FALSE(muted.empty());
    EXPECT_EQ(Peak(muted), 0);
    EXPECT_GT(Peak(run(true)), 0);
}

TEST_F(SdlAudioTest, AReplacedClipPlaysItsNewSound) {
    {
        SdlAudio audio(m_bank);
        std::string error;
        ASSERT_TRUE(audio.Open(error)) << error;
        const VoiceId old = audio.Play("bgm/loop", true, 1.0f, false);
        ASSERT_NE(old, 0u);
        m_bank.Register("bgm/loop", std::vector<int16_t>(Synth::SAMPLE_RATE, 0)); // a second of silence
        const VoiceId now = audio.Play("bgm/loop", true, 1.0f, false);
        EXPECT_FALSE(audio.IsPlaying(old)); // its samples are gone, so it was stopped first
        EXPECT_TRUE(audio.IsPlaying(now));
        SDL_Delay(300);
    }
    // Only the first few buffers carry the old sound; the end of the output is silence.
    const std::vector<int16_t> out = Output();
    ASSERT_GT(out.size(), 8192u);
    EXPECT_EQ(Peak(std::vector<int16_t>(out.end() - 2048, out.end())), 0);
}

TEST_F(SdlAudioTest, UnknownClipsAndAMissingDeviceAreQuiet) {
    {
        SdlAudio audio(m_bank);
        std::string error;
        ASSERT_TRUE(audio.Open(error)) << error;
        EXPECT_EQ(audio.Play("effect/none", false, 1.0f, false), 0u);
        EXPECT_FALSE(audio.IsPlaying(12345));
        audio.Stop(12345);
        audio.SetMuted(12345, true);
    }
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    SdlAudio silent(m_bank);
    std::string error;
    EXPECT_FALSE(silent.Open(error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(silent.Play("effect/chime", false, 1.0f, false), 0u);
}
