#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// Waveforms of the synth's oscillator.
enum class Wave { Sine, Square, Triangle, Saw, Noise };

// Attack, decay and release in seconds; sustain is a level in 0..1 held between decay and release.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;

    // Level of the envelope at time t of a note lasting the given seconds.
    float Level(float t, float seconds) const;
};

// One note: an oscillator gliding from one frequency to another (equal for a plain tone)
// under an envelope.
struct Voice {
    Wave wave = Wave::Sine;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float seconds = 0.2f;
    Envelope envelope;
    float gain = 1.0f;
};

// A small synthesiser for the game's sound effects and music loops: it renders voices to
// mono float samples, mixes them on a timeline and turns the result into quiet 16-bit PCM.
class Synth {
public:
    static constexpr int SAMPLE_RATE = 44100;
    // Loudest sample of a finished clip, as a fraction of full scale: effects play over
    // each other and over the music, so each clip stays well below clipping.
    static constexpr float DEFAULT_PEAK = 0.3f;

    explicit Synth(uint32_t noiseSeed = 1) : m_iNoiseState(noiseSeed == 0 ? 1 : noiseSeed) {}

    std::vector<float> Render(const Voice& voice);
    std::vector<float> Tone(Wave wave, float hz, float seconds, const Envelope& envelope = {});
    std::vector<float> Sweep(Wave wave, float fromHz, float toHz, float seconds,
                             const Envelope& envelope = {});
    std::vector<float> Noise(float seconds, const Envelope& envelope = {});

    // Adds src into dst starting at the given time, growing dst as needed.
    static void MixAt(std::vector<float>& dst, const std::vector<float>& src, float atSeconds,
                      float gain = 1.0f);
    // Scales the clip down so that its loudest sample is at most the peak, then converts.
    static std::vector<int16_t> ToPcm(const std::vector<float>& samples, float peak = DEFAULT_PEAK);
    static size_t SampleCount(float seconds);

private:
    float NextNoise();

    uint32_t m_iNoiseState;
};

} // namespace platform
