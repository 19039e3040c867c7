/*
 * Exercises an audio backend that makes no sound but records what it was asked to play. Loops stay
 * listed until stopped, while the request log is bounded.
 */
#include <gtest/gtest.h>

#include "platform/core/SilentAudio.h"

using platform::SilentAudio;

TEST(SilentAudioTest, RecordsRequestsAndKeepsLoopsUntilStopped) {
    SilentAudio audio;
    const auto shot = audio.Play("effect/1", false, 1.0f, false);
    const auto music = audio.Play("bgm/2", true, 1.0f, false);
    audio.Play("effect/2", false, 1.0f, true);
    // A one-shot counts as finished at once, since nothing is really played. The clip started
    // muted is left out of the audible list.
    EXPECT_FALSE(audio.IsPlaying(shot));
    EXPECT_TRUE(audio.IsPlaying(music));
    EXPECT_EQ(audio.AudibleClips(), (std::vector<std::string>{"effect/1", "bgm/2"}));

    audio.SetMuted(music, true);
    ASSERT_EQ(audio.PlayingLoops().size(), 1u);
    // Muting does not end a loop; only its flag changes.
    EXPECT_TRUE(audio.PlayingLoops()[0].muted);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
    EXPECT_TRUE(audio.PlayingLoops().empty());
}

TEST(SilentAudioTest, KeepsOnlyTheLatestRequestsSoLongRunsStayFlat) {
    SilentAudio audio;
    for (size_t i = 0; i < 3 * SilentAudio::MAX_REQUESTS; ++i) {
        audio.Play("effect/" + std::to_string(i), false, 1.0f, false);
    }
    ASSERT_EQ(audio.Requests().size(), SilentAudio::MAX_REQUESTS);
    // After three times the limit, the oldest two thirds are gone, so the log starts at number 2 *
    // MAX_REQUESTS.
    EXPECT_EQ(audio.Requests().front().clip, "effect/" + std::to_string(2 * SilentAudio::MAX_REQUESTS));
    EXPECT_EQ(audio.Requests().back().clip, "effect/" + std::to_string(3 * SilentAudio::MAX_REQUESTS - 1));
}
