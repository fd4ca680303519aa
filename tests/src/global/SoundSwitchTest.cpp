/*
 * Checks that setSoundMuted keeps the application's mute flag, the output's global volume and the
 * save events in step. The fixture wires the application hooks, gives GameAudio a recording
 * output, and counts DATA_SAVED events as saves.
 */
#include "global/SoundSwitch.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "global/Broadcaster.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "wiring/ApplicationWiring.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

class SoundSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        wireApplicationHooks(nullptr, {});
        // The mute state is passed as a callback, so it is read from the flag when asked for and
        // not fixed at this point.
        GameAudio::configure({output, {}, nullptr, [] { return Application::isMuted; }, {}});
        broadcaster().removeAllListeners();
        broadcaster().addEventListener(ApplicationEvent::DATA_SAVED, [this](auto&) { ++saves; });
    }
    void TearDown() override {
        // These are statics that outlive the fixture, so they are put back for later tests.
        Application::isMuted = false;
        Application::hooks = {};
        GameAudio::configure({});
        broadcaster().removeAllListeners();
    }
    std::shared_ptr<platform::RecordingAudioOutput> output =
        std::make_shared<platform::RecordingAudioOutput>();
    int saves = 0;
};

TEST_F(SoundSwitchTest, SwitchesTheGlobalVolumeAndSavesOnlyOnAChange) {
    struct Step {
        bool value;
        double expectedVolume;
        int expectedSaves;
    };
    // Setting the value already held must not save: the first step starts unmuted and stays at 0,
    // and the second `true` stays at 1. Only the two real changes count.
    const Step steps[] = {{false, 1, 0}, {true, 0, 1}, {true, 0, 1}, {false, 1, 2}};
    for (const Step& step : steps) {
        setSoundMuted(step.value);
        EXPECT_EQ(Application::isMuted, step.value);
        EXPECT_EQ(output->globalVolume(), step.expectedVolume);
        EXPECT_EQ(saves, step.expectedSaves);
    }
}

} // namespace
} // namespace game
