#pragma once

#include "platform/audio/ClipBank.h"
#include "platform/core/AudioOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace platform {

// Plays the clip bank's sounds through SDL_mixer: every voice on a mixer channel of its
// own, so effects play over each other and over the looping music. Without a sound device
// every request is refused quietly and the game runs silent.
class SdlAudio : public AudioOutput {
public:
    static constexpr int FIRST_CHANNELS = 16;
    static constexpr int MAX_CHANNELS = 64;

    explicit SdlAudio(const ClipBank& clips) : m_clips(clips) {}
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default sound device; false with the reason when there is none.
    bool Open(std::string& error);
    bool IsOpen() const { return isOpen; }

    VoiceId Play(const std::string& clip, bool loop, float volume, bool muted) override;
    void Stop(VoiceId voice) override;
    void SetMuted(VoiceId voice, bool muted) override;
    bool IsPlaying(VoiceId voice) const override;

private:
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> frames; // interleaved stereo, owned here for the chunk's lifetime
        uint64_t m_iSerial = 0;
    };
    struct Channel {
        VoiceId voice = 0;
        float m_fVolume = 1.0f;
    };

    Mix_Chunk* ChunkFor(const std::string& clip);
    void FreeChunk(Chunk& chunk);
    // The channel the voice still owns, or -1.
    int ChannelOf(VoiceId voice) const;

    const ClipBank& m_clips;
    bool isOpen = false;
    std::map<std::string, Chunk> m_chunks;
    std::vector<Channel> m_channels;
    std::unordered_map<VoiceId, int> m_voiceChannels;
    VoiceId m_iNextVoice = 1;
};

} // namespace platform
