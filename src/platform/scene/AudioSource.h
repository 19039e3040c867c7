#pragma once

#include <string>
#include <vector>

#include "platform/core/AudioOutput.h"
#include "platform/scene/Component.h"

namespace platform {

// A player of clips on a scene object. With playOnAwake it plays its clip while its
// object is active; one-shots play over each other; the mute flag silences everything the
// source is playing, including what already plays.
class AudioSource : public Component {
public:
    std::string_view Kind() const override { return "AudioSource"; }
    std::unique_ptr<Component> Clone() const override;

    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    float volume = 1.0f;

    bool IsMuted() const { return isMute; }
    void SetMute(bool mute);
    // Plays `clip` (restarting it when it already plays).
    void Play();
    void Stop();
    bool IsPlaying() const;
    void PlayOneShot(const std::string& oneShotClip, float volumeScale = 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    AudioOutput& Output() const;
    void StopOneShots();

    bool isMute = false;
    VoiceId m_iVoice = 0;
    std::vector<VoiceId> arOneShots;
};

} // namespace platform
