#include "ShellFixture.hpp"

#include "Application.hpp"
#include "global/SoundSwitch.hpp"
#include "global/TextureLookup.hpp"
#include "menu/MuteButton.hpp"
#include "menu/panels/AudioToggleButton.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "platform/runtime/KeyCodes.hpp"

#include <functional>
#include <string>

namespace {

using game::Application;
using platform::TouchPhase;

// The main menu's and the pause panel's sound toggles, through the real shell: after the
// app has been in the background they show the sound as it really is, and a tap then
// turns it the way the picture says.
class SoundTogglesWiringTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
        runFrames(60);
    }

    void leaveAndComeBack() {
        shell->onDeactivate();
        timers.advance(2000);
        shell->onActivate();
        runFrames(60);
    }
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        for (const auto phase : {TouchPhase::Began, TouchPhase::Ended}) {
            shell->onTouch({1, phase, box.x + box.width / 2, box.y + box.height / 2});
        }
        runFrames(30);
    }
    std::shared_ptr<game::SoundToggleButton> mainMenuToggle() {
        const auto menu = current<game::MainMenuScene>();
        return menu ? findUnder<game::MuteButton>(*menu->mainMenu()) : nullptr;
    }
    std::shared_ptr<game::SoundToggleButton> pauseToggle() {
        const auto panel = game::PauseMenu::showing();
        return panel ? panel->muteButton : nullptr;
    }
    // The toggle shows what is true: its state, its picture and the volume agree.
    void expectShows(const game::SoundToggleButton& toggle, bool muted,
                     const std::string& mutedPicture, const std::string& onPicture) {
        EXPECT_EQ(Application::isMuted, muted);
        EXPECT_EQ(audio->globalVolume(), muted ? 0 : 1);
        EXPECT_EQ(toggle.getIsToggled(), muted);
        EXPECT_EQ(toggle.background->texture(), game::getTexture(muted ? mutedPicture : onPicture));
    }
};

TEST_F(SoundTogglesWiringTest, AfterTheBackgroundTheTogglesShowTheRealSound) {
    struct Where {
        const char* name;
        std::function<std::shared_ptr<game::SoundToggleButton>()> open;
        const char* mutedPicture;
        const char* onPicture;
    };
    const Where places[] = {
        {"main menu", [&] { return mainMenuToggle(); }, "hudMuteOnButton", "hudMuteOffButton"},
        // The panel the background brings up over a play, built while the sound is muted
        // for the background.
        {"pause panel",
         [&]() -> std::shared_ptr<game::SoundToggleButton> {
             if (!current<game::GameScene>() && !startPlay()) {
                 return nullptr;
             }
             runFrames(30);
             shell->onDeactivate();
             timers.advance(2000);
             shell->onActivate();
             runFrames(60);
             return pauseToggle();
         },
         "audioOnButton", "audioOffButton"},
    };
    for (const Where& where : places) {
        for (const bool mutedBefore : {false, true}) {
            SCOPED_TRACE(std::string(where.name) + (mutedBefore ? ", muted" : ", sound on"));
            // As a player would: with the main menu's toggle while it shows.
            if (Application::isMuted != mutedBefore) {
                if (const auto menuToggle = mainMenuToggle()) {
                    tap(*menuToggle);
                } else {
                    game::setSoundMuted(mutedBefore);
                }
            }
            ASSERT_EQ(Application::isMuted, mutedBefore);
            const auto toggle = where.open();
            ASSERT_TRUE(toggle);
            expectShows(*toggle, mutedBefore, where.mutedPicture, where.onPicture);
            leaveAndComeBack();
            expectShows(*toggle, mutedBefore, where.mutedPicture, where.onPicture);
            tap(*toggle);
            expectShows(*toggle, !mutedBefore, where.mutedPicture, where.onPicture);
            tap(*toggle);
            expectShows(*toggle, mutedBefore, where.mutedPicture, where.onPicture);
            if (const auto panel = game::PauseMenu::showing()) {
                shell->onKeyDown(platform::KeyCodes::ESCAPE);
                runFrames(60);
            }
        }
    }
}

} // namespace
