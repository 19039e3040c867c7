#pragma once

#include <string>
#include <vector>

// The oscillator of a note.
enum class SoundWave { Sine, Square, Triangle, Saw, Noise };

// One note of a clip: a tone gliding from one pitch to another under an attack, decay,
// sustain and release envelope, starting `at` seconds into the clip.
struct SoundNote {
    SoundWave wave = SoundWave::Sine;
    float fromHz = 440.0f;
    float toHz = 440.0f;
    float at = 0.0f;
    float seconds = 0.1f;
    float gain = 1.0f;
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// How one of the game's sounds is made: its notes on a timeline, its length (a loop
// repeats after exactly this long) and the loudest sample it may reach.
struct SoundRecipe {
    std::string id;
    bool isLoop = false;
    float seconds = 0.0f;
    float peak = 0.0f;
    std::vector<SoundNote> notes;
};

// The game's sounds by clip id: an effect for every effect number, a music loop per
// planet, the opening and ending music and the UFO and hero loops. All quiet: effects
// peak at a fraction of full scale so that several over the music never clip.
class SoundBank {
public:
    static constexpr int EFFECT_COUNT = 26;
    static constexpr int PLANET_COUNT = 5;
    static constexpr float EFFECT_PEAK = 0.3f;
    static constexpr float MUSIC_PEAK = 0.2f;
    static constexpr float LOOP_PEAK = 0.15f;
    static constexpr const char* OP_ID = "bgm/op";
    static constexpr const char* END_ID = "bgm/end";
    static constexpr const char* UFO_ID = "loop/ufo";
    static constexpr const char* HERO_ID = "loop/hero";

    static std::string EffectId(int kind) { return "effect/" + std::to_string(kind); }
    static std::string BgmId(int planet) { return "bgm/" + std::to_string(planet); }

    // Every sound, effects first in number order.
    static std::vector<SoundRecipe> Recipes();
};
