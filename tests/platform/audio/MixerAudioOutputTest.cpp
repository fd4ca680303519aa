/*
 * Runs MixerAudioOutput on SDL's dummy audio driver, so sounds are mixed without a sound card. The
 * fixture opens the output and loads a short tone built in memory; its tests play sounds through
 * channel handles and check volumes, slots and lifetimes. For loudness, MixWatcher hooks the end
 * of the mix on the audio thread and passes the sample range to the waiting test under a mutex.
 * One test opens the output with an unknown driver name, and the last decodes an OGG file if the
 * asset folder has one.
 */
#include "platform/audio/MixerAudioOutput.hpp"

#include "platform/runtime/FileRead.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <vector>

namespace {

using platform::MixerAudioOutput;

// A mono 16-bit WAV file of a quiet sine tone, or of one constant level.
std::vector<std::uint8_t> makeWav(int sampleRate, double seconds, int constantLevel = 0) {
    // 22050 Hz for 0.5 seconds gives 11025 frames, and two bytes each make 22050 data bytes. A
    // constantLevel of 0 selects the sine, so it does not give silence.
    const auto frames = static_cast<std::uint32_t>(sampleRate * seconds);
    const std::uint32_t dataBytes = frames * 2;
    std::vector<std::uint8_t> out;
    auto put32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        }
    };
    auto put16 = [&](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36.
    put32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1); // PCM
    put16(1); // mono
    put32(static_cast<std::uint32_t>(sampleRate));
    put32(static_cast<std::uint32_t>(sampleRate * 2));
    put16(2);
    put16(16);
    tag("data");
    put32(dataBytes);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double level =
            constantLevel != 0 ? constantLevel : 8000 * std::sin(i * 2 * M_PI * 440 / sampleRate);
        // The step through int16_t keeps negative samples right, since converting a negative
        // double straight to an unsigned type is undefined.
        put16(static_cast<std::uint16_t>(static_cast<std::int16_t>(level)));
    }
    return out;
}

class MixerAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before open(), which picks the driver. The 1 replaces a value already there, such as
        // the unknown name another test leaves behind.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = MixerAudioOutput::open();
        ASSERT_TRUE(audio);
        wav = makeWav(22050, 0.5);
        tone = audio->loadSound(wav.data(), wav.size(), "tone");
        ASSERT_TRUE(tone);
    }

    // Members are destroyed in reverse order, so the fixture normally lets go of the tone before
    // the output.
    std::unique_ptr<MixerAudioOutput> audio;
    std::vector<std::uint8_t> wav;
    std::shared_ptr<platform::Sound> tone;
};

TEST(MixerAudioOutputOpen, FallsBackToDummyDriverWhenTheDeviceFails) {
    setenv("SDL_AUDIODRIVER", "no_such_audio_driver", 1);
    auto audio = MixerAudioOutput::open();
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->usesFallbackDriver());
    EXPECT_EQ(audio->driverName(), "dummy");
}

TEST_F(MixerAudioOutputTest, DecodesWavAndRefusesOtherBytes) {
    EXPECT_NEAR(tone->durationSeconds(), 0.5, 0.01); // resampled to the device rate
    const std::uint8_t junk[] = {'n', 'o', 'p', 'e', 0, 1, 2, 3};
    EXPECT_FALSE(audio->loadSound(junk, sizeof junk, "junk"));
    std::vector<std::uint8_t> longJunk(4096, 0x5a);
    EXPECT_FALSE(audio->loadSound(longJunk.data(), longJunk.size(), "long junk"));
    // The header takes 44 bytes; 40 end right after the data tag and cut off its size.
    std::vector<std::uint8_t> truncated(wav.begin(), wav.begin() + 40);
    EXPECT_FALSE(audio->loadSound(truncated.data(), truncated.size(), "truncated"));
    EXPECT_FALSE(audio->loadSound(nullptr, 0, "none"));
}

TEST_F(MixerAudioOutputTest, ChannelsStopAndTakeVolumesAboveOne) {
    auto effect = audio->play(tone, 2.5, platform::AudioOutput::FOREVER);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_DOUBLE_EQ(effect->volume(), 2.5);
    effect->setVolume(0.3);
    EXPECT_DOUBLE_EQ(effect->volume(), 0.3);
    effect->stop();
    EXPECT_FALSE(effect->isPlaying());
    effect->stop(); // already stopped
}

// Watches what the mixer sends to the device, from the audio thread.
class MixWatcher {
public:
    // SDL_mixer keeps one such hook for the whole process, so only one watcher can listen at a
    // time. The destructor takes it off before the mutex and condition variable go.
    MixWatcher() { Mix_SetPostMix(&MixWatcher::onMix, this); }
    ~MixWatcher() { Mix_SetPostMix(nullptr, nullptr); }

    // Waits for a buffer with sound in it and gives its lowest and highest sample.
    bool waitForSound(int& lowest, int& highest) {
        std::unique_lock lock(mutex_);
        // Cleared under the lock, so only a buffer reported after this point ends the wait. On a
        // timeout the result is false and the two values are those of an earlier buffer, or 0.
        heard_ = false;
        const bool got = changed_.wait_for(lock, std::chrono::seconds(5), [&] { return heard_; });
        lowest = lowest_;
        highest = highest_;
        return got;
    }

private:
    static void onMix(void* self, Uint8* stream, int length) {
        auto& watcher = *static_cast<MixWatcher*>(self);
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        const auto count = static_cast<std::size_t>(length) / 2;
        // Only a buffer sounding from start to end, so no edge of the sound is measured.
        if (count == 0 || samples[0] == 0 || samples[count - 1] == 0) {
            return;
        }
        const auto [low, high] = std::minmax_element(samples, samples + count);
        std::lock_guard lock(watcher.mutex_);
        // The first buffer since the flag was cleared is kept; later ones must not overwrite it
        // before the waiting test reads it.
        if (!watcher.heard_) {
            watcher.lowest_ = *low;
            watcher.highest_ = *high;
            watcher.heard_ = true;
            watcher.changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool heard_ = false;
    int lowest_ = 0;
    int highest_ = 0;
};

TEST_F(MixerAudioOutputTest, GainAboveOneClipsInsteadOfWrapping) {
    // A constant level lets one buffer show the gain. 20000 times 2.5 is 50000, past 32767;
    // wrapped to 16 bits it would be -15536.
    const auto levelWav = makeWav(44100, 0.5, 20000);
    auto level = audio->loadSound(levelWav.data(), levelWav.size(), "level");
    ASSERT_TRUE(level);
    MixWatcher watcher;
    int lowest = 0;
    int highest = 0;

    auto loud = audio->play(level, 2.5, -1);
    ASSERT_TRUE(loud);
    ASSERT_TRUE(watcher.waitForSound(lowest, highest));
    EXPECT_EQ(highest, 32767);
    EXPECT_GE(lowest, 20000); // wrapping would turn 50000 negative

    loud->setVolume(0.5);
    ASSERT_TRUE(watcher.waitForSound(lowest, highest));
    ASSERT_TRUE(watcher.waitForSound(lowest, highest)); // past the buffer mixed before
    EXPECT_NEAR(highest, 10000, 200);
    EXPECT_NEAR(lowest, 10000, 200);
}

TEST_F(MixerAudioOutputTest, StaleChannelCannotStopTheSoundThatReusedItsSlot) {
    auto first = audio->play(tone, 1, -1);
    ASSERT_TRUE(first);
    first->stop();
    // The freed slot goes to the next sound; the old handle must not reach it.
    auto second = audio->play(tone, 1, -1);
    ASSERT_TRUE(second);
    first->stop();
    first->setVolume(0);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_DOUBLE_EQ(second->volume(), 1);
}

TEST_F(MixerAudioOutputTest, RunsOutOfEffectChannelsButMusicHasItsOwn) {
    std::vector<std::shared_ptr<platform::SoundChannel>> loops;
    // Counting from 1 fills all slots but one, which play() does not hand out because it is kept
    // for music. The loops run forever, so no slot frees itself meanwhile.
    for (int i = 1; i < MixerAudioOutput::CHANNEL_COUNT; ++i) {
        auto channel = audio->play(tone, 1, -1);
        ASSERT_TRUE(channel) << i;
        loops.push_back(channel);
    }
    EXPECT_FALSE(audio->play(tone));
    auto music = audio->playMusic(tone, 1, 99);
    ASSERT_TRUE(music);
    auto nextMusic = audio->playMusic(tone, 0.5, 99);
    ASSERT_TRUE(nextMusic);
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(nextMusic->isPlaying());

    audio->setGlobalVolume(0);
    EXPECT_DOUBLE_EQ(audio->globalVolume(), 0);
    audio->setGlobalVolume(1.5);
    EXPECT_DOUBLE_EQ(audio->globalVolume(), 1);
    audio->stopAll();
    EXPECT_FALSE(loops.front()->isPlaying());
    EXPECT_TRUE(audio->play(tone));
}

TEST_F(MixerAudioOutputTest, ChannelsHeldPastTheOutputDoNothing) {
    auto channel = audio->play(tone, 1, -1);
    audio.reset();
    channel->stop();
    channel->setVolume(2);
    EXPECT_FALSE(channel->isPlaying());
    tone.reset(); // freeing a sound after the device closed is safe
}

TEST_F(MixerAudioOutputTest, DecodesGeneratedOggWhenTheAssetTreeHasOne) {
    const std::filesystem::path audioDir =
        std::filesystem::path(FLUXPAWS_ASSET_ROOT) / "assets" / "audio";
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty range instead of throwing, so the
    // test reaches the skip below.
    for (const auto& entry : std::filesystem::directory_iterator(audioDir, ec)) {
        if (entry.path().extension() == ".ogg") {
            const auto bytes = platform::readFileBytes(entry.path());
            ASSERT_TRUE(bytes);
            auto sound = audio->loadSound(bytes->data(), bytes->size(), entry.path().string());
            ASSERT_TRUE(sound) << entry.path();
            EXPECT_GT(sound->durationSeconds(), 0);
            return;
        }
    }
    GTEST_SKIP() << "no generated OGG sound in " << audioDir;
}

} // namespace
