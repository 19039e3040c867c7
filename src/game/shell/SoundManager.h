#pragma once

#include <string>
#include <vector>

#include "platform/scene/AudioSource.h"
#include "platform/scene/Behaviour.h"

// Music (one looping track at a time: a planet's, the opening's or the ending's), effects
// by number played over each other, the UFO and hero loops, and the two mutes.
class SoundManager : public platform::Behaviour {
public:
    static SoundManager* instance;

    platform::AudioSource* BGM = nullptr;
    platform::AudioSource* EFFECT = nullptr;
    // Play their own looping clip while their objects are active.
    platform::AudioSource* EFFECT_UFO = nullptr;
    platform::AudioSource* EFFECT_HERO = nullptr;
    // The hero window's player; only muted from here.
    platform::AudioSource* EFFECT_HERO_UI = nullptr;
    // Clip ids: music by planet, effects by effect number.
    std::vector<std::string> clipBGM;
    std::vector<std::string> clipEFFECT;
    std::string clipOp;
    std::string clipEnd;
    // Planet whose music plays; -1 for none or for the opening or ending music.
    int m_iCurBgm = -1;

    void OnCreate() override;

    // Keeps the track playing when it is already the planet's.
    void SetBGM(int stage);
    void SetOp();
    void SetEnd();
    void BGMStop();
    // Numbers outside the clip list play nothing.
    void PlayEffect(int kind);
    void PlayUFO();
    void OffUFO();
    void PlayHERO();
    void OffHERO();
    void SetMuteBGM(bool isMute);
    // Mutes the effect, UFO, hero and hero-window players together.
    void SetMuteEFFECT(bool isMute);

private:
    void PlayMusic(const std::string& clip);
};
