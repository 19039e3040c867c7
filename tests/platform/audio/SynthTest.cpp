/*
 * Checks a software synthesizer by measuring the sample buffers it returns, without playing
 * anything. Pitch is judged by counting sign changes, note shape by asking an envelope for its
 * level at chosen times, and loudness by the largest sample left after conversion to 16 bits.
 * Sounds are built one by one, summed into a growing float buffer, and scaled down only in the
 * final conversion.
 */
#include "platform/audio/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace platform;

namespace {

// Compares each sample with the one before it, within [from, to). Zero counts as not negative, so
// -1, 0, 1 gives one crossing rather than two.
int ZeroCrossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) {
        n += (s[i - 1] < 0) != (s[i] < 0);
    }
    return n;
}

// No attack, decay or release and a full sustain level, so the samples keep the raw amplitude of
// the wave.
const Envelope FLAT{0.0f, 0.0f, 1.0f, 0.0f};

} // namespace

TEST(SynthTest, OscillatorsRunAtTheirFrequency) {
    Synth synth;
    for (Wave wave : {Wave::Sine, Wave::Square, Wave::Triangle, Wave::Saw}) {
        const std::vector<float> tone = synth.Tone(wave, 440.0f, 1.0f, FLAT);
        ASSERT_EQ(tone.size(), static_cast<size_t>(Synth::SAMPLE_RATE));
        // Each period crosses zero twice, so one second at 440 Hz gives 880. The margin of 3
        // allows for crossings at the buffer's ends.
        EXPECT_NEAR(ZeroCrossings(tone, 0, tone.size()), 880, 3) << static_cast<int>(wave);
    }
    // A rising sweep crosses zero more often at its end than at its start.
    const std::vector<float> sweep = synth.Sweep(Wave::Sine, 200.0f, 1600.0f, 1.0f, FLAT);
    const size_t tenth = sweep.size() / 10;
    // The end frequency is 8 times the start, but each tenth spans part of the rise, so only a
    // factor of 4 is demanded.
    EXPECT_GT(ZeroCrossings(sweep, sweep.size() - tenth, sweep.size()), 4 * ZeroCrossings(sweep, 0, tenth));
}

TEST(SynthTest, EnvelopeShapesTheNote) {
    // Over a 1 s note the level climbs to 1 by 0.1 s, falls to 0.5 by 0.2 s, holds until 0.8 s and
    // fades to 0 at 1 s. The release lies inside the note's length, so 0.9 s is halfway through
    // it: 0.5 halves to 0.25.
    const Envelope env{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(env.Level(0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(env.Level(0.05f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(env.Level(0.1f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(env.Level(0.5f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(env.Level(0.9f, 1.0f), 0.25f);
    EXPECT_FLOAT_EQ(env.Level(1.0f, 1.0f), 0.0f);
    // Zero-length stages are skipped rather than divided by.
    EXPECT_FLOAT_EQ(FLAT.Level(0.0f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(FLAT.Level(0.999f, 1.0f), 1.0f);
}

TEST(SynthTest, MixedClipsNeverClipAndStayQuiet) {
    Synth synth;
    std::vector<float> mix;
    for (int i = 0; i < 12; ++i) {
        Synth::MixAt(mix, synth.Tone(Wave::Square, 110.0f * (i + 1), 0.3f, FLAT), 0.01f * i, 1.0f);
    }
    Synth::MixAt(mix, synth.Noise(0.5f, FLAT), 0.0f, 2.0f);
    ASSERT_GT(*std::max_element(mix.begin(), mix.end()), 5.0f); // far beyond full scale before conversion

    const std::vector<int16_t> pcm = Synth::ToPcm(mix);
    const auto loudest = std::abs(*std::max_element(
        pcm.begin(), pcm.end(), [](int16_t a, int16_t b) { return std::abs(a) < std::abs(b); }));
    // One step either way allows for rounding in the scaling.
    EXPECT_LE(loudest, std::lround(Synth::DEFAULT_PEAK * 32767) + 1);
    EXPECT_GE(loudest, std::lround(Synth::DEFAULT_PEAK * 32767) - 1);

    // A clip already quieter than the peak keeps its level.
    const std::vector<int16_t> soft = Synth::ToPcm({0.1f, -0.1f});
    EXPECT_EQ(soft[0], std::lround(0.1f * 32767));
    EXPECT_EQ(soft[1], -std::lround(0.1f * 32767));
}

TEST(SynthTest, MixAtPlacesTheSoundInTimeAndNoiseRepeatsPerSeed) {
    std::vector<float> dst;
    Synth::MixAt(dst, std::vector<float>(10, 1.0f), 0.5f, 0.5f);
    // Mixing into an empty buffer grows it to the offset plus the clip's 10 samples. The gap
    // before the clip is silence, and the gain of 0.5 halves its samples of 1.
    ASSERT_EQ(dst.size(), Synth::SampleCount(0.5f) + 10);
    EXPECT_EQ(dst[Synth::SampleCount(0.5f) - 1], 0.0f);
    EXPECT_EQ(dst[Synth::SampleCount(0.5f)], 0.5f);

    Synth a(7);
    Synth b(7);
    Synth c(8);
    const std::vector<float> na = a.Noise(0.05f, FLAT);
    EXPECT_EQ(na, b.Noise(0.05f, FLAT));
    EXPECT_NE(na, c.Noise(0.05f, FLAT));
    EXPECT_TRUE(std::all_of(na.begin(), na.end(), [](float s) { return s >= -1.0f && s <= 1.0f; }));
}
