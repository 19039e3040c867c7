#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/core/AudioOutput.h"

namespace platform {

// Headless audio: makes no sound but keeps a log of the latest requests, so tests can
// check the sounds a player would hear; the log is capped, so a run of any length keeps
// flat memory. A one-shot is over as soon as it starts; a loop plays until stopped.
class SilentAudio : public AudioOutput {
public:
    struct Request {
        std::string clip;
        bool loop = false;
        bool muted = false;
    };

    VoiceId Play(const std::string& clip, bool loop, float volume, bool muted) override;
    void Stop(VoiceId voice) override;
    void SetMuted(VoiceId voice, bool muted) override;
    bool IsPlaying(VoiceId voice) const override;

    // How many Play calls the log keeps; older ones are dropped.
    static constexpr size_t MAX_REQUESTS = 1024;

    // The latest Play calls, in order.
    const std::deque<Request>& Requests() const { return m_requests; }
    // The clips of the loops playing now, and whether each is muted.
    std::vector<Request> PlayingLoops() const;
    // Clips asked for unmuted, in order: what the player heard.
    std::vector<std::string> AudibleClips() const;
    void ClearRequests() { m_requests.clear(); }

private:
    std::deque<Request> m_requests;
    std::map<VoiceId, Request> m_loops; // by voice, so listings come in start order
    VoiceId m_iNextVoice = 1;
};

} // namespace platform
