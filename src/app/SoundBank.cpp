#include "app/SoundBank.h"

#include <algorithm>

#include <array>
#include <cmath>

#include "platform/audio/ClipBank.h"

namespace {

float NoteHz(int semitonesFromA4) {
    return 440.0f * std::pow(2.0f, static_cast<float>(semitonesFromA4) / 12.0f);
}

using platform::Wave;

SoundNote Blip(Wave wave, float fromHz, float toHz, float at, float seconds, float gain = 1.0f) {
    SoundNote note;
    note.at = at;
    note.voice.wave = wave;
    note.voice.fromHz = fromHz;
    note.voice.toHz = toHz;
    note.voice.seconds = seconds;
    note.voice.gain = gain;
    note.voice.envelope.decay = seconds * 0.4f;
    note.voice.envelope.sustain = 0.5f;
    note.voice.envelope.release = seconds * 0.3f;
    return note;
}

// Rising or falling notes one after another, a step of `step` seconds apart, each ringing
// on for `hold` steps.
std::vector<SoundNote> Arpeggio(Wave wave, const std::vector<int>& semitones, float step, float gain,
                                float hold = 1.6f) {
    std::vector<SoundNote> notes;
    float at = 0.0f;
    for (int semitone : semitones) {
        const float hz = NoteHz(semitone);
        notes.push_back(Blip(wave, hz, hz, at, step * hold, gain));
        at += step;
    }
    return notes;
}

SoundRecipe Effect(int kind, std::vector<SoundNote> notes) {
    SoundRecipe recipe;
    recipe.id = SoundBank::EffectId(kind);
    recipe.peak = SoundBank::EFFECT_PEAK;
    for (const SoundNote& note : notes) {
        recipe.seconds = std::max(recipe.seconds, note.at + note.voice.seconds);
    }
    recipe.notes = std::move(notes);
    return recipe;
}

// What each effect number is heard for, and a sound that fits it.
std::vector<SoundRecipe> Effects() {
    using W = Wave;
    std::vector<SoundRecipe> effects;
    // 0 a button press: a short soft click.
    effects.push_back(Effect(0, {Blip(W::Triangle, 1200, 900, 0, 0.05f)}));
    // 1 the station chime on arrival: a bright major triad rung one after another.
    effects.push_back(Effect(1, Arpeggio(W::Sine, {3, 7, 10, 15}, 0.12f, 0.8f)));
    // 2 departure: an engine rising away.
    effects.push_back(
        Effect(2, {Blip(W::Saw, 110, 440, 0, 0.9f, 0.6f), Blip(W::Noise, 0, 0, 0, 0.8f, 0.3f)}));
    // 3 the drill is repaired: a wrench ratchet and a relieved rising note.
    effects.push_back(
        Effect(3, {Blip(W::Noise, 0, 0, 0, 0.04f, 0.5f), Blip(W::Noise, 0, 0, 0.08f, 0.04f, 0.5f),
                   Blip(W::Square, 523, 784, 0.18f, 0.25f, 0.5f)}));
    // 4 an upgrade bought or equipped: a fanfare of four rising notes.
    effects.push_back(Effect(4, Arpeggio(W::Square, {0, 4, 7, 12}, 0.09f, 0.6f)));
    // 5 a timed skill starts: a power-up sweep.
    effects.push_back(Effect(5, {Blip(W::Triangle, 300, 1200, 0, 0.45f)}));
    // 6 the cannon attacks: a low thump with a noise tail.
    effects.push_back(Effect(6, {Blip(W::Sine, 160, 50, 0, 0.35f), Blip(W::Noise, 0, 0, 0, 0.3f, 0.6f)}));
    // 7 a UFO arrives: a wobbling falling whistle.
    effects.push_back(Effect(7, {Blip(W::Sine, 1500, 600, 0, 0.3f), Blip(W::Sine, 1400, 500, 0.3f, 0.3f),
                                 Blip(W::Sine, 1300, 400, 0.6f, 0.4f)}));
    // 8 a UFO destroyed or the cannon fired: an explosion.
    effects.push_back(Effect(8, {Blip(W::Noise, 0, 0, 0, 0.6f), Blip(W::Sine, 120, 40, 0, 0.5f, 0.7f)}));
    // 9 a sale or a gold purchase: coins.
    effects.push_back(Effect(
        9, {Blip(W::Square, 988, 988, 0, 0.08f, 0.5f), Blip(W::Square, 1319, 1319, 0.08f, 0.3f, 0.5f)}));
    // 10 rain starts: a wash of soft noise.
    effects.push_back(Effect(10, {Blip(W::Noise, 0, 0, 0, 1.2f, 0.4f)}));
    // 11 the touch effect: a tiny pick strike.
    effects.push_back(
        Effect(11, {Blip(W::Noise, 0, 0, 0, 0.03f, 0.5f), Blip(W::Triangle, 700, 500, 0, 0.06f, 0.4f)}));
    // 12 kept for the clip list; a quiet tick.
    effects.push_back(Effect(12, {Blip(W::Sine, 800, 800, 0, 0.04f, 0.3f)}));
    // 13 the upgrade popup opens a tab: a page flick.
    effects.push_back(
        Effect(13, {Blip(W::Noise, 0, 0, 0, 0.06f, 0.3f), Blip(W::Triangle, 600, 900, 0, 0.07f, 0.4f)}));
    // 14 minerals or lab charges bought for stars: a sparkle.
    effects.push_back(Effect(14, Arpeggio(W::Sine, {15, 19, 22, 27}, 0.05f, 0.6f)));
    // 15 kept for the clip list; a quiet tick.
    effects.push_back(Effect(15, {Blip(W::Sine, 660, 660, 0, 0.04f, 0.3f)}));
    // 16 a treasure cube opened or a quest reward tapped: a chest creak and a shine.
    effects.push_back(
        Effect(16, {Blip(W::Saw, 200, 260, 0, 0.15f, 0.3f), Blip(W::Sine, 1047, 1568, 0.15f, 0.35f)}));
    // 17 a hero or cube reward paid: a cascade of coins.
    effects.push_back(Effect(17, Arpeggio(W::Square, {12, 16, 19, 24, 28}, 0.06f, 0.45f)));
    // 18 a mineral lock toggled: a latch.
    effects.push_back(Effect(
        18, {Blip(W::Square, 400, 300, 0, 0.05f, 0.5f), Blip(W::Square, 300, 300, 0.06f, 0.04f, 0.4f)}));
    // 19 the cargo is full: two insistent beeps.
    effects.push_back(Effect(
        19, {Blip(W::Square, 880, 880, 0, 0.12f, 0.5f), Blip(W::Square, 880, 880, 0.2f, 0.12f, 0.5f)}));
    // 20 kept for the clip list; a quiet tick.
    effects.push_back(Effect(20, {Blip(W::Sine, 550, 550, 0, 0.04f, 0.3f)}));
    // 21 a quest complete: a cheerful little tune.
    effects.push_back(Effect(21, Arpeggio(W::Triangle, {7, 11, 14, 19}, 0.1f, 0.8f)));
    // 22 an event starts while lab 12 is bought: an alert ping.
    effects.push_back(
        Effect(22, {Blip(W::Sine, 1760, 1760, 0, 0.15f), Blip(W::Sine, 1760, 1760, 0.2f, 0.2f)}));
    // 23 an alarm popup opens: a soft two-tone notice.
    effects.push_back(
        Effect(23, {Blip(W::Triangle, 660, 660, 0, 0.1f), Blip(W::Triangle, 880, 880, 0.1f, 0.15f)}));
    // 24 the hero is touched: a springy boing.
    effects.push_back(Effect(24, {Blip(W::Sine, 300, 900, 0, 0.12f), Blip(W::Sine, 900, 600, 0.12f, 0.1f)}));
    // 25 a refusal: a low buzz falling.
    effects.push_back(Effect(25, {Blip(W::Square, 220, 160, 0, 0.25f, 0.5f)}));
    return effects;
}

// A music loop: a bass note per bar and an arpeggio over it, `bars` bars long.
SoundRecipe Music(std::string id, float beat, Wave lead, const std::vector<std::array<int, 4>>& chords,
                  int notesPerBar) {
    SoundRecipe recipe;
    recipe.id = std::move(id);
    recipe.isLoop = true;
    recipe.peak = SoundBank::MUSIC_PEAK;
    const float bar = beat * 4.0f;
    float at = 0.0f;
    for (const auto& chord : chords) {
        SoundNote bass = Blip(Wave::Triangle, NoteHz(chord[0] - 24), NoteHz(chord[0] - 24), at, bar, 0.6f);
        bass.voice.envelope.sustain = 0.8f;
        recipe.notes.push_back(bass);
        const float step = bar / static_cast<float>(notesPerBar);
        for (int n = 0; n < notesPerBar; ++n) {
            const float hz = NoteHz(chord[static_cast<std::size_t>(n % 4)]);
            recipe.notes.push_back(Blip(lead, hz, hz, at + step * static_cast<float>(n), step * 0.9f, 0.35f));
        }
        at += bar;
    }
    recipe.seconds = at;
    return recipe;
}

SoundRecipe EventLoop(std::string id, std::vector<SoundNote> notes, float seconds) {
    SoundRecipe recipe;
    recipe.id = std::move(id);
    recipe.isLoop = true;
    recipe.seconds = seconds;
    recipe.peak = SoundBank::LOOP_PEAK;
    recipe.notes = std::move(notes);
    return recipe;
}

} // namespace

std::vector<SoundRecipe> SoundBank::Recipes() {
    using W = Wave;
    std::vector<SoundRecipe> recipes = Effects();
    // Each planet its own mood: stone plain, darkiron low and slow, dryope dry and quick,
    // gaia green and bright, hellawillis hot and tense.
    recipes.push_back(Music(BgmId(0), 0.5f, W::Triangle,
                            {{0, 4, 7, 12}, {-3, 0, 4, 9}, {5, 9, 12, 17}, {7, 11, 14, 19}}, 8));
    recipes.push_back(
        Music(BgmId(1), 0.6f, W::Sine, {{-5, -2, 2, 7}, {-7, -3, 0, 5}, {-4, 0, 3, 8}, {-5, -1, 2, 7}}, 4));
    recipes.push_back(
        Music(BgmId(2), 0.4f, W::Square, {{2, 5, 9, 14}, {0, 3, 7, 12}, {-2, 2, 5, 10}, {0, 4, 7, 12}}, 8));
    recipes.push_back(Music(BgmId(3), 0.45f, W::Triangle,
                            {{7, 11, 14, 19}, {4, 7, 11, 16}, {0, 4, 7, 12}, {2, 6, 9, 14}}, 8));
    recipes.push_back(
        Music(BgmId(4), 0.35f, W::Saw, {{-3, 0, 3, 9}, {-2, 1, 4, 10}, {-3, 0, 3, 9}, {-4, -1, 3, 8}}, 8));
    recipes.push_back(
        Music(OP_ID, 0.75f, W::Sine, {{-3, 0, 4, 9}, {-7, -3, 0, 5}, {0, 4, 7, 12}, {-5, -1, 2, 7}}, 4));
    recipes.push_back(
        Music(END_ID, 0.7f, W::Triangle, {{0, 4, 7, 12}, {5, 9, 12, 17}, {-5, -1, 2, 7}, {0, 4, 7, 12}}, 6));
    // The title: wide and hopeful, the journey ahead.
    recipes.push_back(Music(TITLE_ID, 0.6f, W::Triangle,
                            {{0, 7, 12, 16}, {-3, 4, 9, 12}, {-7, 0, 5, 9}, {-5, 2, 7, 11}}, 6));
    recipes.push_back(
        EventLoop(UFO_ID, {Blip(W::Sine, 600, 900, 0, 0.4f), Blip(W::Sine, 900, 600, 0.4f, 0.4f)}, 0.8f));
    recipes.push_back(EventLoop(HERO_ID, Arpeggio(W::Square, {0, 7, 12, 7}, 0.2f, 0.4f, 0.9f), 0.8f));
    return recipes;
}

std::vector<int16_t> SoundBank::Render(const SoundRecipe& recipe) {
    platform::Synth synth;
    std::vector<float> samples(platform::Synth::SampleCount(recipe.seconds), 0.0f);
    for (const SoundNote& note : recipe.notes) {
        platform::Synth::MixAt(samples, synth.Render(note.voice), note.at);
    }
    samples.resize(platform::Synth::SampleCount(recipe.seconds));
    return platform::Synth::ToPcm(samples, recipe.peak);
}

void SoundBank::Register(platform::ClipBank& clips) {
    for (const SoundRecipe& recipe : Recipes()) {
        clips.Register(recipe.id, Render(recipe));
    }
}
