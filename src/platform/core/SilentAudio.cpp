/*
 * Stands in for sound output by recording it. Play logs each request and hands out a new voice
 * number, but just loops enter m_loops, which Stop, SetMuted and IsPlaying work on.
 */
#include "platform/core/SilentAudio.h"

namespace platform {

VoiceId SilentAudio::Play(const std::string& clip, bool loop, float /*volume*/, bool muted) {
    // The oldest entry goes before the new one is added, so the log never exceeds the cap.
    if (m_requests.size() == MAX_REQUESTS) {
        m_requests.pop_front();
    }
    m_requests.push_back({clip, loop, muted});
    const VoiceId voice = m_iNextVoice++;
    if (loop) {
        m_loops[voice] = {clip, loop, muted};
    }
    return voice;
}

void SilentAudio::Stop(VoiceId voice) {
    m_loops.erase(voice);
}

void SilentAudio::SetMuted(VoiceId voice, bool muted) {
    const auto it = m_loops.find(voice);
    if (it != m_loops.end()) {
        it->second.muted = muted;
    }
}

bool SilentAudio::IsPlaying(VoiceId voice) const {
    return m_loops.count(voice) > 0;
}

std::vector<SilentAudio::Request> SilentAudio::PlayingLoops() const {
    std::vector<Request> out;
    for (const auto& [voice, request] : m_loops) {
        out.push_back(request);
    }
    return out;
}

// Muting is judged as it was at the Play call; a later SetMuted changes the loop, not the log.
std::vector<std::string> SilentAudio::AudibleClips() const {
    std::vector<std::string> out;
    for (const auto& r : m_requests) {
        if (!r.muted) {
            out.push_back(r.clip);
        }
    }
    return out;
}

} // namespace platform
