/*
 * Routes music through one player and numbered effects through another, while the UFO and hero
 * loops are switched by activating their objects. SetBGM, SetOp and SetEnd all go through
 * PlayMusic, and m_iCurBgm remembers the planet so that a repeated request does not restart its
 * track.
 */
#include "game/shell/SoundManager.h"

#include "platform/scene/SceneObject.h"

SoundManager* SoundManager::instance = nullptr;

void SoundManager::OnCreate() {
    RegisterInstance(instance);
    m_iCurBgm = -1;
}

void SoundManager::SetBGM(int stage) {
    // A stage outside the clip list leaves the current music playing.
    if (stage == m_iCurBgm || stage < 0 || stage >= static_cast<int>(clipBGM.size())) {
        return;
    }
    m_iCurBgm = stage;
    PlayMusic(clipBGM[stage]);
}

void SoundManager::SetOp() {
    // Forgetting the planet lets a later SetBGM start its track again, even if the same one played
    // before the opening.
    m_iCurBgm = -1;
    PlayMusic(clipOp);
}

void SoundManager::SetEnd() {
    m_iCurBgm = -1;
    PlayMusic(clipEnd);
}

void SoundManager::BGMStop() {
    BGM->Stop();
    BGM->clip.clear();
}

void SoundManager::PlayMusic(const std::string& clip) {
    BGM->Stop();
    BGM->clip = clip;
    BGM->Play();
}

void SoundManager::PlayEffect(int kind) {
    if (kind < 0 || kind >= static_cast<int>(clipEFFECT.size())) {
        return;
    }
    EFFECT->PlayOneShot(clipEFFECT[kind]);
}

void SoundManager::PlayUFO() {
    EFFECT_UFO->Owner().SetActive(true);
}

void SoundManager::OffUFO() {
    EFFECT_UFO->Owner().SetActive(false);
}

void SoundManager::PlayHERO() {
    EFFECT_HERO->Owner().SetActive(true);
}

void SoundManager::OffHERO() {
    EFFECT_HERO->Owner().SetActive(false);
}

void SoundManager::SetMuteBGM(bool isMute) {
    BGM->SetMute(isMute);
}

void SoundManager::SetMuteEFFECT(bool isMute) {
    for (platform::AudioSource* source : {EFFECT, EFFECT_UFO, EFFECT_HERO, EFFECT_HERO_UI}) {
        source->SetMute(isMute);
    }
}
