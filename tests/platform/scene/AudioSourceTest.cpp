/*
 * Checks, through what the test audio service reports, when a source starts and stops and what
 * muting does to it.
 */
#include <gtest/gtest.h>

#include "platform/scene/AudioSource.h"
#include "support/TestRunner.h"

using namespace platform;

TEST(AudioSourceTest, APlayOnAwakeSourcePlaysExactlyWhileItsObjectIsActive) {
    TestRunner t;
    SceneObject* ufo = nullptr;
    t.Load("Main", [&](Scene& scene) {
        ufo = scene.CreateObject("EFFECT_UFO");
        auto* source = ufo->AddComponent<AudioSource>();
        source->clip = "event/ufo";
        source->loop = true;
        source->playOnAwake = true;
        // Hidden while still loading, so the source must stay silent despite playOnAwake until the
        // object is shown.
        ufo->SetActive(false);
    });
    EXPECT_TRUE(t.services.audio.PlayingLoops().empty());
    ufo->SetActive(true);
    ASSERT_EQ(t.services.audio.PlayingLoops().size(), 1u);
    EXPECT_EQ(t.services.audio.PlayingLoops()[0].clip, "event/ufo");
    ufo->SetActive(false);
    EXPECT_TRUE(t.services.audio.PlayingLoops().empty());
}

TEST(AudioSourceTest, MutingSilencesWhatAlreadyPlaysAndWhatComesNext) {
    TestRunner t;
    AudioSource* bgm = nullptr;
    AudioSource* effect = nullptr;
    t.Load("Main", [&](Scene& scene) {
        bgm = scene.CreateObject("BGM")->AddComponent<AudioSource>();
        effect = scene.CreateObject("EFFECT")->AddComponent<AudioSource>();
    });
    bgm->clip = "bgm/0";
    bgm->loop = true;
    bgm->Play();
    EXPECT_TRUE(bgm->IsPlaying());
    bgm->SetMute(true);
    // A muted loop still counts as playing and is only marked as muted.
    EXPECT_TRUE(t.services.audio.PlayingLoops()[0].muted);

    effect->PlayOneShot("effect/0");
    effect->SetMute(true);
    effect->PlayOneShot("effect/1");
    // Muting after effect/0 does not take it off the list, but effect/1, played on the muted
    // source, is left out. bgm/0 also stays, as it began before the mute.
    EXPECT_EQ(t.services.audio.AudibleClips(), (std::vector<std::string>{"bgm/0", "effect/0"}));
    bgm->Stop();
    EXPECT_FALSE(bgm->IsPlaying());
}
