#include "GameAudio.hpp"

#include "platform/runtime/ManualTimerService.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

struct Play {
    std::string name;
    int loops;
    std::optional<double> volume;
};

class RecordingChannel : public ISoundChannel {
public:
    void stop() override { stopped = true; }
    void setVolume(double v) override { volumeValue = v; }
    double volume() const override { return volumeValue; }
    bool stopped = false;
    double volumeValue = 1;
};

class RecordingOutput;

class RecordingSound : public ISound {
public:
    RecordingSound(std::string name, RecordingOutput& output)
        : name_(std::move(name)), output_(output) {}
    std::shared_ptr<ISoundChannel> play(double, int loops, std::optional<double> volume) override;

private:
    std::string name_;
    RecordingOutput& output_;
};

class RecordingOutput : public IAudioOutput {
public:
    explicit RecordingOutput(std::vector<std::string> names) {
        for (auto& n : names) {
            sounds[n] = std::make_shared<RecordingSound>(n, *this);
        }
    }
    std::shared_ptr<ISound> findSound(const std::string& name) override {
        auto it = sounds.find(name);
        return it == sounds.end() ? nullptr : it->second;
    }
    void setGlobalVolume(double v) override { globalVolumes.push_back(v); }

    std::map<std::string, std::shared_ptr<ISound>> sounds;
    std::vector<Play> plays;
    std::vector<std::shared_ptr<RecordingChannel>> channels;
    std::vector<double> globalVolumes;
    bool channelsExhausted = false;
};

std::shared_ptr<ISoundChannel> RecordingSound::play(double, int loops,
                                                    std::optional<double> volume) {
    output_.plays.push_back({name_, loops, volume});
    if (output_.channelsExhausted) {
        return nullptr;
    }
    auto channel = std::make_shared<RecordingChannel>();
    if (volume) {
        channel->volumeValue = *volume;
    }
    output_.channels.push_back(channel);
    return channel;
}

RecordingChannel& recorded(const std::shared_ptr<ISoundChannel>& channel) {
    return dynamic_cast<RecordingChannel&>(*channel);
}

class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        output = std::make_shared<RecordingOutput>(
            std::vector<std::string>{"sfx_coin", "sfx_moneyDisplay", "sfx_fly", "sfx_boost",
                                     "sfx_slide", "sfx_btnPress", "menuMusic", "music1"});
        GameAudio::configure(
            {output, &clock, [this] { return muted; }, [this] { return musicMuted; }});
    }
    void TearDown() override { GameAudio::configure({}); }

    std::shared_ptr<RecordingOutput> output;
    platform::ManualTimerService clock;
    bool muted = false;
    bool musicMuted = false;
    testsupport::LogCapture log;
};

TEST_F(GameAudioTest, EffectsByNamePassAVolumeOnlyWhenItIsNotOne) {
    ASSERT_TRUE(GameAudio::playSfxByName("sfx_btnPress"));
    ASSERT_TRUE(GameAudio::playSfxByName("sfx_btnPress", 1.2, 2));
    ASSERT_EQ(output->plays.size(), 2u);
    EXPECT_FALSE(output->plays[0].volume);
    EXPECT_EQ(output->plays[0].loops, 0);
    EXPECT_EQ(output->plays[1].volume, 1.2);
    EXPECT_EQ(output->plays[1].loops, 2);
}

TEST_F(GameAudioTest, MissingEffectsLogAndGiveNone) {
    EXPECT_EQ(GameAudio::playSfxByName("sfx_nothing"), nullptr);
    EXPECT_EQ(GameAudio::playSfxById(8), nullptr);
    EXPECT_EQ(GameAudio::playSfxById(42), nullptr);
    EXPECT_TRUE(log.contains("No sound by name : sfx_nothing"));
    EXPECT_TRUE(log.contains("No sound by id : 8"));
    EXPECT_TRUE(output->plays.empty());
}

TEST_F(GameAudioTest, EffectByIdTwoIsTheNearMissSound) {
    EXPECT_TRUE(GameAudio::playSfxById(2));
    ASSERT_EQ(output->plays.size(), 1u);
    EXPECT_EQ(output->plays[0].name, "sfx_moneyDisplay");
}

TEST_F(GameAudioTest, WhileMutedEffectsAreDroppedButTheCoinSoundStillStarts) {
    muted = true;
    EXPECT_EQ(GameAudio::playSfxByName("sfx_btnPress"), nullptr);
    EXPECT_EQ(GameAudio::playSfxById(0), nullptr);
    EXPECT_TRUE(output->plays.empty());
    clock.advance(1000);
    EXPECT_TRUE(GameAudio::playSfxCoin());
    clock.advance(100);
    EXPECT_FALSE(GameAudio::playSfxCoin());
}

TEST_F(GameAudioTest, CoinSoundsAreThrottledToOneIn300Ms) {
    struct Step {
        std::int64_t atMs;
        bool expected;
    };
    const Step steps[] = {{1000, true}, {1200, false}, {1300, false}, {1350, true}, {1651, true}};
    for (const Step& step : steps) {
        clock.advance(step.atMs - clock.nowMs());
        EXPECT_EQ(GameAudio::playSfxCoin(), step.expected) << step.atMs;
    }
    EXPECT_EQ(output->plays.size(), 3u);
}

TEST_F(GameAudioTest, AMissingCoinSoundStillTakesTheThrottleTime) {
    output->sounds.erase("sfx_coin");
    GameAudio::configure({output, &clock, {}, {}});
    EXPECT_FALSE(GameAudio::playSfxCoin());
    EXPECT_TRUE(log.contains("no coin sound"));
    output->sounds["sfx_coin"] = std::make_shared<RecordingSound>("sfx_coin", *output);
    clock.advance(100);
    EXPECT_FALSE(GameAudio::playSfxCoin());
    EXPECT_TRUE(output->plays.empty());
}

TEST_F(GameAudioTest, LoopsStartAt99RepeatsAndStoppersAlwaysSucceed) {
    EXPECT_TRUE(GameAudio::stopSfxJetPack());
    EXPECT_TRUE(GameAudio::playSfxJetPack());
    EXPECT_EQ(output->plays.back().name, "sfx_fly");
    EXPECT_EQ(output->plays.back().loops, 99);
    auto channel = GameAudio::jetPackChannel;
    EXPECT_TRUE(GameAudio::stopSfxJetPack());
    EXPECT_TRUE(recorded(channel).stopped);
    EXPECT_EQ(GameAudio::jetPackChannel, nullptr);
}

TEST_F(GameAudioTest, WithoutAFreeChannelTheSlotsKeepWhatTheyHeld) {
    GameAudio::playMusic("menuMusic");
    auto music = GameAudio::musicSoundChannel;
    output->channelsExhausted = true;
    EXPECT_FALSE(GameAudio::playSfxBoost());
    EXPECT_EQ(GameAudio::boostChannel, nullptr);
    GameAudio::playMusic("music1");
    EXPECT_EQ(GameAudio::musicSoundChannel, music);
    EXPECT_TRUE(recorded(music).stopped);
    EXPECT_EQ(GameAudio::playSfxByName("sfx_btnPress"), nullptr);
}

TEST_F(GameAudioTest, QuietTablesSetEveryHeldSlot) {
    struct Case {
        const char* name;
        void (*call)(bool);
        bool quiet;
        double fly, boost, slide, lowFuel, music;
    };
    const Case cases[] = {
        {"quiet", GameAudio::quietLoops, true, 0, 0, 0, 0, 0},
        {"loud", GameAudio::quietLoops, false, 1.7, 1.4, 1.5, 1.3, 1},
        {"tutorial quiet", GameAudio::quietLoopsTutorial, true, 0, 0, 0, 0, 1},
        {"tutorial back", GameAudio::quietLoopsTutorial, false, 1, 1, 1, 1, 1},
    };
    GameAudio::playMusic("menuMusic");
    GameAudio::playSfxJetPack();
    GameAudio::playSfxBoost();
    GameAudio::playSfxSlide();
    GameAudio::lowFuelChannel = std::make_shared<RecordingChannel>();
    for (const Case& c : cases) {
        c.call(c.quiet);
        EXPECT_DOUBLE_EQ(GameAudio::jetPackChannel->volume(), c.fly) << c.name;
        EXPECT_DOUBLE_EQ(GameAudio::boostChannel->volume(), c.boost) << c.name;
        EXPECT_DOUBLE_EQ(GameAudio::slideChannel->volume(), c.slide) << c.name;
        EXPECT_DOUBLE_EQ(GameAudio::lowFuelChannel->volume(), c.lowFuel) << c.name;
        EXPECT_DOUBLE_EQ(GameAudio::musicSoundChannel->volume(), c.music) << c.name;
        EXPECT_DOUBLE_EQ(GameAudio::jetPackTransform.volume, c.fly) << c.name;
        EXPECT_DOUBLE_EQ(GameAudio::musicTransform.volume, c.music) << c.name;
    }
}

TEST_F(GameAudioTest, QuietingTouchesOnlyHeldSlotsAndNewLoopsStartAtOne) {
    GameAudio::quietLoops(true);
    EXPECT_EQ(GameAudio::jetPackTransform.volume, 1);
    EXPECT_EQ(GameAudio::musicTransform.volume, 0); // the idle music slot is always held
    GameAudio::playSfxJetPack();
    EXPECT_EQ(GameAudio::jetPackChannel->volume(), 1);
    GameAudio::playMusic("menuMusic");
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0); // music opened under an overlay is silent
    GameAudio::quietLoops(false);
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 1);
}

TEST_F(GameAudioTest, MusicMutedStartsTracksSilentAndKeepsThemSoAfterOverlays) {
    musicMuted = true;
    GameAudio::playMusic("menuMusic");
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0);
    EXPECT_EQ(output->plays.back().loops, 99);
    GameAudio::quietLoops(false);
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0);
}

TEST_F(GameAudioTest, StopMusicKeepsTheStoppedChannelInItsSlot) {
    GameAudio::stopMusic(); // the idle channel before any music
    GameAudio::playMusic("menuMusic");
    auto channel = GameAudio::musicSoundChannel;
    GameAudio::stopMusic();
    EXPECT_EQ(GameAudio::musicSoundChannel, channel);
    EXPECT_TRUE(recorded(channel).stopped);
}

TEST_F(GameAudioTest, GlobalVolumeGoesToTheOutput) {
    GameAudio::setGlobalVolume(0);
    GameAudio::setGlobalVolume(1);
    EXPECT_EQ(output->globalVolumes, (std::vector<double>{0, 1}));
}

} // namespace
} // namespace game
