#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The sounds the game can play, by clip id ("effect/11", "bgm/2"): mono 16-bit PCM at
// Synth::SAMPLE_RATE, made by the synth when the program starts. The audio backend plays
// from here; an id nobody registered simply makes no sound.
class ClipBank {
public:
    struct Clip {
        std::vector<int16_t> pcm;
        // Unique per registration, so a backend can tell a replaced clip from its copy.
        uint64_t m_iSerial = 0;
    };

    // Adds a clip, or replaces it for every later play.
    void Register(const std::string& id, std::vector<int16_t> pcm);
    // Null when the id is unknown.
    const Clip* Find(const std::string& id) const;

private:
    std::map<std::string, Clip> m_clips;
    uint64_t m_iNextSerial = 1;
};

} // namespace platform
