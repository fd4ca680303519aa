/*
 * Checks the audio output that keeps its channels readable, so a test can ask for the volume,
 * loops and sound name of what was started. play and playMusic give out the channels, while the
 * global volume, the effect limit, failLoads and stopAll change how the output behaves. Channel
 * handles must also stay usable after the output is gone.
 */
#include "platform/audio/RecordingAudioOutput.hpp"

#include <gtest/gtest.h>

namespace {

using platform::RecordingAudioOutput;

TEST(RecordingAudioOutput, RecordsPlaysAndAppliesGlobalVolume) {
    RecordingAudioOutput audio;
    const std::uint8_t bytes[] = {1, 2, 3};
    auto sound = audio.loadSound(bytes, sizeof bytes, "sfx_coin");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->name(), "sfx_coin");
    EXPECT_FALSE(audio.loadSound(bytes, 0, "empty"));

    auto effect = audio.play(sound, 1.5, 2);
    ASSERT_TRUE(effect);
    auto music = audio.playMusic(audio.makeSound("menuMusic"));
    ASSERT_TRUE(music);

    audio.setGlobalVolume(0);
    EXPECT_DOUBLE_EQ(audio.channels()[0]->effectiveVolume(), 0);
    audio.setGlobalVolume(3); // clamped to 1
    // Effective volume is the channel's own volume times the global one: 1.5 times 0 above, 1.5
    // times 1 here.
    EXPECT_DOUBLE_EQ(audio.channels()[0]->effectiveVolume(), 1.5);
    EXPECT_EQ(audio.channels()[0]->loops(), 2);
    EXPECT_EQ(audio.music()->loops(), RecordingAudioOutput::FOREVER);

    auto next = audio.playMusic(audio.makeSound("music1"), 0.5, 99);
    EXPECT_FALSE(music->isPlaying()); // the music channel holds one track
    EXPECT_EQ(audio.music()->soundName(), "music1");
    // The effect and music1 count; menuMusic ended when music1 took over its channel.
    EXPECT_EQ(audio.playingCount(), 2u);

    audio.stopAll();
    EXPECT_EQ(audio.playingCount(), 0u);
}

TEST(RecordingAudioOutput, ChannelLimitAndFailedLoads) {
    RecordingAudioOutput audio;
    audio.effectChannelLimit = 1;
    auto sound = audio.makeSound("sfx_fly");
    auto first = audio.play(sound, 1, 99);
    EXPECT_TRUE(first);
    EXPECT_FALSE(audio.play(sound));
    EXPECT_TRUE(audio.playMusic(sound)); // music has its own channel
    // The limit counts playing effects, so stopping the first makes room again.
    first->stop();
    EXPECT_TRUE(audio.play(sound));
    EXPECT_FALSE(audio.play(nullptr));

    audio.failLoads = true;
    const std::uint8_t bytes[] = {1};
    EXPECT_FALSE(audio.loadSound(bytes, 1, "x"));
}

TEST(RecordingAudioOutput, ChannelOutlivesItsOutput) {
    std::shared_ptr<platform::SoundChannel> channel;
    {
        RecordingAudioOutput audio;
        channel = audio.play(audio.makeSound("sfx_boost"));
    }
    channel->setVolume(0.4);
    channel->stop();
    EXPECT_FALSE(channel->isPlaying());
}

} // namespace
