/*
 * Checks the static GameAudio functions against an audio output that records channels instead of
 * sounding them, with time moved by hand. The fixture configures GameAudio with a lookup over a
 * map of sounds, a clock and two mute callbacks; tests then play effects, loops or music and read
 * volumes and loop counts from the recorded channels or from the static slots and transforms.
 * Later tests cover QuietLoopsHold, whose overlapping holds silence loops and music together.
 * GameAudio keeps its state between calls, so the fixture configures it before a test and clears
 * it afterwards.
 */
#include "GameAudio.hpp"
#include "QuietLoopsHold.hpp"

#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "support/LogCapture.hpp"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace game {
namespace {

using Recorded = platform::RecordingAudioOutput::RecordedChannel;

// Reaches the recording type behind a slot's channel, for isPlaying. The slot must be filled, as
// the pointer is dereferenced, and a channel of another type throws std::bad_cast.
Recorded& recorded(const std::shared_ptr<platform::SoundChannel>& channel) {
    return dynamic_cast<Recorded&>(*channel);
}

class GameAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"sfx_coin", "sfx_moneyDisplay", "sfx_fly", "sfx_boost",
                                 "sfx_slide", "sfx_btnPress", "menuMusic", "music1"}) {
            sounds[name] = output->makeSound(name);
        }
        // The mute callbacks read the fixture's flags at call time, so a test can flip muted or
        // musicMuted without configuring again.
        GameAudio::configure(
            {output, lookup(), &clock, [this] { return muted; }, [this] { return musicMuted; }});
    }
    // Replaces the callbacks and pointers that refer to this fixture, which is destroyed right
    // after; GameAudio is static and would otherwise keep them into the next test.
    void TearDown() override { GameAudio::configure({}); }

    GameAudio::SoundLookup lookup() {
        return [this](const std::string& name) -> std::shared_ptr<platform::Sound> {
            auto it = sounds.find(name);
            return it == sounds.end() ? nullptr : it->second;
        };
    }
    const std::vector<std::shared_ptr<Recorded>>& plays() const { return output->channels(); }

    std::shared_ptr<platform::RecordingAudioOutput> output =
        std::make_shared<platform::RecordingAudioOutput>();
    std::map<std::string, std::shared_ptr<platform::Sound>> sounds;
    platform::ManualTimerService clock;
    bool muted = false;
    bool musicMuted = false;
    testsupport::LogCapture log;
};

TEST_F(GameAudioTest, EffectsByNamePlayWithTheirVolumeAndLoopCount) {
    ASSERT_TRUE(GameAudio::playSfxByName("sfx_btnPress"));
    ASSERT_TRUE(GameAudio::playSfxByName("sfx_btnPress", 1.2, 2));
    ASSERT_EQ(plays().size(), 2u);
    EXPECT_EQ(plays()[0]->volume(), 1);
    EXPECT_EQ(plays()[0]->loops(), 0);
    EXPECT_EQ(plays()[1]->volume(), 1.2);
    EXPECT_EQ(plays()[1]->loops(), 2);
}

TEST_F(GameAudioTest, MissingEffectsLogAndGiveNone) {
    EXPECT_EQ(GameAudio::playSfxByName("sfx_nothing"), nullptr);
    EXPECT_EQ(GameAudio::playSfxById(8), nullptr);
    EXPECT_EQ(GameAudio::playSfxById(42), nullptr);
    EXPECT_TRUE(log.contains("No sound by name : sfx_nothing"));
    EXPECT_TRUE(log.contains("No sound by id : 8"));
    EXPECT_TRUE(plays().empty());
}

TEST_F(GameAudioTest, EffectByIdTwoIsTheNearMissSound) {
    EXPECT_TRUE(GameAudio::playSfxById(2));
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0]->soundName(), "sfx_moneyDisplay");
}

TEST_F(GameAudioTest, WhileMutedEffectsAreDroppedButTheCoinSoundStillStarts) {
    muted = true;
    EXPECT_EQ(GameAudio::playSfxByName("sfx_btnPress"), nullptr);
    EXPECT_EQ(GameAudio::playSfxById(0), nullptr);
    EXPECT_TRUE(plays().empty());
    // Muting does not switch the coin throttle off: the call at 1000 ms is accepted, the one 100
    // ms later refused.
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
    // The gap is measured from the last accepted sound and must exceed 300 ms. After 1000, the
    // tries at 200 and 300 ms are refused and do not restart the wait; 1350 is 350 ms on and
    // plays; 1651 is 301 ms after that and plays too.
    const Step steps[] = {{1000, true}, {1200, false}, {1300, false}, {1350, true}, {1651, true}};
    for (const Step& step : steps) {
        clock.advance(step.atMs - clock.nowMs());
        EXPECT_EQ(GameAudio::playSfxCoin(), step.expected) << step.atMs;
    }
    EXPECT_EQ(plays().size(), 3u);
}

TEST_F(GameAudioTest, AMissingCoinSoundStillTakesTheThrottleTime) {
    sounds.erase("sfx_coin");
    GameAudio::configure({output, lookup(), &clock, {}, {}});
    EXPECT_FALSE(GameAudio::playSfxCoin());
    EXPECT_TRUE(log.contains("no coin sound"));
    // The failed try still stamped the time, so the try 100 ms later is refused although the sound
    // is back in the map.
    sounds["sfx_coin"] = output->makeSound("sfx_coin");
    clock.advance(100);
    EXPECT_FALSE(GameAudio::playSfxCoin());
    EXPECT_TRUE(plays().empty());
}

TEST_F(GameAudioTest, LoopsStartAt99RepeatsAndStoppersAlwaysSucceed) {
    EXPECT_TRUE(GameAudio::stopSfxJetPack());
    EXPECT_TRUE(GameAudio::playSfxJetPack());
    EXPECT_EQ(plays().back()->soundName(), "sfx_fly");
    EXPECT_EQ(plays().back()->loops(), 99);
    auto channel = GameAudio::jetPackChannel;
    EXPECT_TRUE(GameAudio::stopSfxJetPack());
    EXPECT_FALSE(recorded(channel).isPlaying());
    EXPECT_EQ(GameAudio::jetPackChannel, nullptr);
}

TEST_F(GameAudioTest, WithoutAFreeChannelTheSlotsKeepWhatTheyHeld) {
    GameAudio::playMusic("menuMusic");
    auto music = GameAudio::musicSoundChannel;
    output->effectChannelLimit = 0;
    EXPECT_FALSE(GameAudio::playSfxBoost());
    EXPECT_EQ(GameAudio::boostChannel, nullptr);
    EXPECT_EQ(GameAudio::playSfxByName("sfx_btnPress"), nullptr);
    // The unknown track stops the one playing but does not replace it, so the slot goes on holding
    // the stopped channel.
    GameAudio::playMusic("musicThatIsNotThere");
    EXPECT_EQ(GameAudio::musicSoundChannel, music);
    EXPECT_FALSE(recorded(music).isPlaying());
}

TEST_F(GameAudioTest, QuietTablesSetEveryHeldSlot) {
    struct Case {
        const char* name;
        void (*call)(bool);
        bool quiet;
        double fly, boost, slide, lowFuel, music;
    };
    // The rows run in order on the same channels. Going quiet sets 0, while quietLoops(false)
    // gives each loop its own level, such as 1.7 for fly. The tutorial form leaves music alone:
    // its quiet row expects 1 only because the row before it turned the music up.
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
    GameAudio::lowFuelChannel = GameAudio::playSfxByName("sfx_btnPress", 1, 999);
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
    // The jet pack slot was empty while quieting, so its transform stayed at 1 and a loop started
    // later is audible.
    EXPECT_EQ(GameAudio::jetPackTransform.volume, 1);
    EXPECT_EQ(GameAudio::musicTransform.volume, 0); // the idle music slot is always held
    GameAudio::playSfxJetPack();
    EXPECT_EQ(GameAudio::jetPackChannel->volume(), 1);
    GameAudio::playMusic("menuMusic");
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0); // music opened under an overlay is silent
    GameAudio::quietLoops(false);
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 1);
}

// Pieces that overlap hold the quiet together: the loops come back when the last hold
// goes, the music when the last hold that silenced it goes.
TEST_F(GameAudioTest, QuietHoldsGiveTheVolumesBackWhenTheLastOneGoes) {
    using Kind = QuietLoopsHold::Kind;
    struct Step {
        int take; // -1: release the hold of that index instead
        int release;
        double fly, music;
    };
    struct Case {
        const char* name;
        std::vector<Kind> kinds;
        std::vector<Step> steps;
    };
    // Each step gives the fly and music volumes expected after it. In the video row the help takes
    // loops only (0, 1), the video adds music (0, 0), its release brings music back alone (0, 1),
    // and the help's release frees the loops (1, 1). The kind released last sets the fly level:
    // 1.7 for LoopsAndMusic, 1 for LoopsOnly.
    const Case cases[] = {
        {"one panel", {Kind::LoopsAndMusic}, {{0, -1, 0, 0}, {-1, 0, 1.7, 1}}},
        {"one help", {Kind::LoopsOnly}, {{0, -1, 0, 1}, {-1, 0, 1, 1}}},
        {"two panels",
         {Kind::LoopsAndMusic, Kind::LoopsAndMusic},
         {{0, -1, 0, 0}, {1, -1, 0, 0}, {-1, 0, 0, 0}, {-1, 1, 1.7, 1}}},
        {"a video over a help, the video goes first",
         {Kind::LoopsOnly, Kind::LoopsAndMusic},
         {{0, -1, 0, 1}, {1, -1, 0, 0}, {-1, 1, 0, 1}, {-1, 0, 1, 1}}},
        {"a help over a panel, the panel goes first",
         {Kind::LoopsAndMusic, Kind::LoopsOnly},
         {{0, -1, 0, 0}, {1, -1, 0, 0}, {-1, 0, 0, 1}, {-1, 1, 1, 1}}},
    };
    GameAudio::playMusic("menuMusic");
    GameAudio::playSfxJetPack();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<QuietLoopsHold> holds(c.kinds.size());
        for (const Step& step : c.steps) {
            if (step.take >= 0) {
                holds[static_cast<std::size_t>(step.take)] =
                    QuietLoopsHold::take(c.kinds[static_cast<std::size_t>(step.take)]);
            } else {
                holds[static_cast<std::size_t>(step.release)].reset();
            }
            EXPECT_DOUBLE_EQ(GameAudio::jetPackChannel->volume(), step.fly);
            EXPECT_DOUBLE_EQ(GameAudio::musicSoundChannel->volume(), step.music);
        }
        EXPECT_EQ(GameAudio::quietLoopHolds(), 0);
        EXPECT_EQ(GameAudio::quietMusicHolds(), 0);
        // Brings fly from 1.7 back to 1 after a row that ended on LoopsAndMusic, so the next row
        // starts alike.
        GameAudio::quietLoopsTutorial(false);
    }
}

TEST_F(GameAudioTest, AHoldGivesBackOnceHoweverItGoes) {
    GameAudio::playMusic("menuMusic");
    {
        auto hold = QuietLoopsHold::take(QuietLoopsHold::Kind::LoopsAndMusic);
        // Ownership moves along with the hold, so resetting the source must not lower the counts,
        // and the volume returns when moved is destroyed at the closing brace.
        QuietLoopsHold moved = std::move(hold);
        hold.reset();
        EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0) << "the moved-from hold gives nothing";
        GameAudio::playMusic("music1");
        EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0) << "music started under it is silent";
    }
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 1) << "gone out of scope";
    EXPECT_EQ(GameAudio::quietLoopHolds(), 0);
    GameAudio::playMusic("menuMusic");
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 1) << "later tracks play out loud";
}

TEST_F(GameAudioTest, AHoldFromBeforeANewConfigurationGivesNothingBack) {
    auto old = QuietLoopsHold::take(QuietLoopsHold::Kind::LoopsAndMusic);
    GameAudio::configure(
        {output, lookup(), &clock, [this] { return muted; }, [this] { return musicMuted; }});
    auto fresh = QuietLoopsHold::take(QuietLoopsHold::Kind::LoopsAndMusic);
    GameAudio::playMusic("menuMusic");
    // Configuring dropped the old hold from the counts, so its release must not take away the
    // fresh one's place; otherwise the music would sound while an overlay still asks for quiet.
    old.reset();
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0) << "the new hold still stands";
    fresh.reset();
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 1);
}

TEST_F(GameAudioTest, MusicMutedStartsTracksSilentAndKeepsThemSoAfterOverlays) {
    musicMuted = true;
    GameAudio::playMusic("menuMusic");
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0);
    EXPECT_EQ(plays().back()->loops(), 99);
    EXPECT_TRUE(plays().back()->isMusic());
    // Without the mute this call would set the music to 1, as in the quiet table; with it the
    // level stays 0.
    GameAudio::quietLoops(false);
    EXPECT_EQ(GameAudio::musicSoundChannel->volume(), 0);
}

TEST_F(GameAudioTest, StopMusicKeepsTheStoppedChannelInItsSlot) {
    GameAudio::stopMusic(); // the idle channel before any music
    GameAudio::playMusic("menuMusic");
    auto channel = GameAudio::musicSoundChannel;
    GameAudio::stopMusic();
    EXPECT_EQ(GameAudio::musicSoundChannel, channel);
    EXPECT_FALSE(recorded(channel).isPlaying());
}

TEST_F(GameAudioTest, GlobalVolumeGoesToTheOutput) {
    GameAudio::playSfxJetPack();
    // effectiveVolume also reflects the output's global level, so one call reaches a loop that is
    // already playing.
    GameAudio::setGlobalVolume(0);
    EXPECT_EQ(plays().back()->effectiveVolume(), 0);
    GameAudio::setGlobalVolume(1);
    EXPECT_EQ(plays().back()->effectiveVolume(), 1);
}

} // namespace
} // namespace game
