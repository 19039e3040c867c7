#pragma once

#include <cstdint>
#include <string>

namespace platform {

// A sound being played; 0 is no voice.
using VoiceId = std::uint32_t;

// The sound device as the audio sources see it. Clips are named by id ("effect/11",
// "bgm/2"); the backend synthesises what each id sounds like. Every voice carries its own
// mute flag so that muting a source also silences what it is already playing.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts a clip; one-shots play over each other, a looping voice plays until stopped.
    // Returns 0 when the clip cannot be played (unknown id, no device).
    virtual VoiceId Play(const std::string& clip, bool loop, float volume, bool muted) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetMuted(VoiceId voice, bool muted) = 0;
    // False once a one-shot has finished or a voice was stopped.
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

} // namespace platform
