/*
 * Turns note descriptions into sound in three stages: rendering, mixing and conversion. Tone,
 * Sweep and Noise fill in a Voice and pass it to Render, which shapes an oscillator with the
 * envelope sample by sample. MixAt sums the float results, which may go past full scale, and ToPcm
 * brings the loudest sample down before rounding to 16 bits. The noise state carries on between
 * calls, so the order of noise renders affects their samples.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

float Envelope::Level(float t, float seconds) const {
    if (t < 0.0f || t >= seconds) {
        return 0.0f;
    }
    // With the default envelope and a 0.2 s note, t = 0.03 is halfway through the decay: 1 - 0.3 *
    // 0.5 = 0.85. A zero attack or decay skips its branch, so neither divides by zero.
    float level = sustain;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1.0f - (1.0f - sustain) * (t - attack) / decay;
    }
    const float untilEnd = seconds - t;
    // Release multiplies whatever level was reached, so a note too short for its attack and decay
    // still fades out.
    if (untilEnd < release) {
        level *= untilEnd / release;
    }
    return level;
}

size_t Synth::SampleCount(float seconds) {
    return seconds <= 0.0f ? 0 : static_cast<size_t>(std::lround(seconds * SAMPLE_RATE));
}

float Synth::NextNoise() {
    // xorshift32: cheap, and the same seed gives the same clip on every machine.
    m_iNoiseState ^= m_iNoiseState << 13;
    m_iNoiseState ^= m_iNoiseState >> 17;
    m_iNoiseState ^= m_iNoiseState << 5;
    return static_cast<float>(m_iNoiseState) / 2147483648.0f - 1.0f;
}

std::vector<float> Synth::Render(const Voice& voice) {
    const size_t count = SampleCount(voice.seconds);
    std::vector<float> out(count);
    double phase = 0.0; // in cycles, kept in 0..1
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / SAMPLE_RATE;
        // Exponential glide sounds even across octaves; a plain tone has fromHz == toHz.
        const float progress = voice.seconds > 0.0f ? t / voice.seconds : 0.0f;
        // A glide from 200 to 800 Hz passes 400 at its midpoint. The straight line serves ends at
        // zero or below, where the ratio would break down.
        const double hz = voice.fromHz > 0.0f && voice.toHz > 0.0f
                              ? voice.fromHz * std::pow(voice.toHz / voice.fromHz, progress)
                              : voice.fromHz + (voice.toHz - voice.fromHz) * progress;
        float s = 0.0f;
        switch (voice.wave) {
        case Wave::Sine:
            s = static_cast<float>(std::sin(2.0 * std::numbers::pi * phase));
            break;
        case Wave::Square:
            s = phase < 0.5 ? 1.0f : -1.0f;
            break;
        case Wave::Triangle:
            s = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
            break;
        case Wave::Saw:
            s = static_cast<float>(2.0 * phase - 1.0);
            break;
        case Wave::Noise:
            s = NextNoise();
            break;
        }
        out[i] = s * voice.gain * voice.envelope.Level(t, voice.seconds);
        // Summing the phase, instead of computing it from t, keeps the wave unbroken while the
        // frequency changes.
        phase += hz / SAMPLE_RATE;
        phase -= std::floor(phase);
    }
    return out;
}

std::vector<float> Synth::Tone(Wave wave, float hz, float seconds, const Envelope& envelope) {
    return Render({wave, hz, hz, seconds, envelope, 1.0f});
}

std::vector<float> Synth::Sweep(Wave wave, float fromHz, float toHz, float seconds,
                                const Envelope& envelope) {
    return Render({wave, fromHz, toHz, seconds, envelope, 1.0f});
}

std::vector<float> Synth::Noise(float seconds, const Envelope& envelope) {
    return Render({Wave::Noise, 0.0f, 0.0f, seconds, envelope, 1.0f});
}

void Synth::MixAt(std::vector<float>& dst, const std::vector<float>& src, float atSeconds, float gain) {
    const size_t offset = SampleCount(atSeconds);
    if (dst.size() < offset + src.size()) {
        dst.resize(offset + src.size(), 0.0f);
    }
    for (size_t i = 0; i < src.size(); ++i) {
        dst[offset + i] += src[i] * gain;
    }
}

std::vector<int16_t> Synth::ToPcm(const std::vector<float>& samples, float peak) {
    peak = std::clamp(peak, 0.0f, 1.0f);
    float loudest = 0.0f;
    for (float s : samples) {
        loudest = std::max(loudest, std::fabs(s));
    }
    // Only scales down: a loudest sample of 0.6 against a peak of 0.3 gives 0.5, while quieter
    // clips and silence keep 1.
    const float scale = loudest > peak ? peak / loudest : 1.0f;
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i] * scale, -1.0f, 1.0f) * 32767.0f));
    }
    return pcm;
}

} // namespace platform
