/*
 * Plays one main clip and any number of overlapping one-shots through the scene's audio output,
 * keeping the voice ids so that both can be muted or stopped later. A main voice id of 0 means
 * none was started. Disabling or destroying the component silences both kinds, and doing so twice
 * is harmless because the ids are dropped.
 */
#include "platform/scene/AudioSource.h"

#include <algorithm>

#include "platform/core/Services.h"
#include "platform/scene/Scene.h"

namespace platform {

std::unique_ptr<Component> AudioSource::Clone() const {
    // Voice ids are not copied, so the clone cannot stop or mute sounds started by the original.
    auto copy = std::make_unique<AudioSource>();
    copy->clip = clip;
    copy->loop = loop;
    copy->playOnAwake = playOnAwake;
    copy->volume = volume;
    copy->isMute = isMute;
    return copy;
}

AudioOutput& AudioSource::Output() const {
    return *Owner().GetScene().GetServices().audio;
}

void AudioSource::SetMute(bool mute) {
    isMute = mute;
    AudioOutput& out = Output();
    if (m_iVoice) {
        out.SetMuted(m_iVoice, mute);
    }
    std::erase_if(arOneShots, [&](VoiceId v) { return !out.IsPlaying(v); });
    for (VoiceId v : arOneShots) {
        out.SetMuted(v, mute);
    }
}

void AudioSource::Play() {
    // Stopping first matters: overwriting m_iVoice would leave the old voice playing with no id to
    // stop it.
    Stop();
    if (!clip.empty()) {
        m_iVoice = Output().Play(clip, loop, volume, isMute);
    }
}

void AudioSource::Stop() {
    if (m_iVoice) {
        Output().Stop(m_iVoice);
        m_iVoice = 0;
    }
}

bool AudioSource::IsPlaying() const {
    // The id stays set after a clip runs out, so the output must be asked too.
    return m_iVoice && Output().IsPlaying(m_iVoice);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip, float volumeScale) {
    AudioOutput& out = Output();
    std::erase_if(arOneShots, [&](VoiceId v) { return !out.IsPlaying(v); });
    // The scale multiplies the source's volume at the start: 0.5 with a scale of 0.5 plays at
    // 0.25.
    if (const VoiceId v = out.Play(oneShotClip, false, volume * volumeScale, isMute)) {
        arOneShots.push_back(v);
    }
}

void AudioSource::StopOneShots() {
    AudioOutput& out = Output();
    for (VoiceId v : arOneShots) {
        out.Stop(v);
    }
    arOneShots.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
    StopOneShots();
}

void AudioSource::OnDestroy() {
    Stop();
    StopOneShots();
}

} // namespace platform
