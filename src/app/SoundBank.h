#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/state/GameData.h"
#include "platform/audio/Synth.h"

namespace platform {
class ClipBank;
}

// One note of a clip: a synth voice starting `at` seconds into the clip.
struct SoundNote {
    platform::Voice voice;
    float at = 0.0f;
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
// planet, the title, opening and ending music and the UFO and hero loops. All quiet: effects
// peak at a fraction of full scale so that several over the music never clip.
class SoundBank {
public:
    static constexpr int EFFECT_COUNT = 26;
    static constexpr int PLANET_COUNT = GameData::PLANET_CNT;
    static constexpr float EFFECT_PEAK = 0.3f;
    static constexpr float MUSIC_PEAK = 0.2f;
    static constexpr float LOOP_PEAK = 0.15f;
    static constexpr const char* OP_ID = "bgm/op";
    static constexpr const char* END_ID = "bgm/end";
    static constexpr const char* TITLE_ID = "bgm/title";
    static constexpr const char* UFO_ID = "loop/ufo";
    static constexpr const char* HERO_ID = "loop/hero";

    static std::string EffectId(int kind) { return "effect/" + std::to_string(kind); }
    static std::string BgmId(int planet) { return "bgm/" + std::to_string(planet); }

    // Every sound, effects first in number order.
    static std::vector<SoundRecipe> Recipes();
    // One recipe made into PCM: its notes mixed on the timeline, cut to its length so that a
    // loop repeats seamlessly, scaled down to its peak.
    static std::vector<int16_t> Render(const SoundRecipe& recipe);
    // Makes every sound and registers it under its id.
    static void Register(platform::ClipBank& clips);
};
