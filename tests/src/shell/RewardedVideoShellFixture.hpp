/*
 * Runs an AppShell without a window by stepping its frames and a manual clock together, so waits
 * are counted in frames instead of real time. launch builds the shell on fakes that the fixture
 * owns, and must come before anything that steps frames or taps. toPlanetSelection launches by
 * itself and walks to the level menu, from where openRewards continues to the rewards screen.
 * Lookups return null when their screen is not up, which lets them serve as runUntil predicates.
 */
#pragma once

#include "shell/AppShell.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "menu/MainMenu.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace game {

// The whole app on the generated assets, with only the platform faked (clock, renderer,
// audio output, alerts, storage), walked from the planet selection to the rewards screen
// and its rewarded videos.
class RewardedVideoShellFixture : public ::testing::Test {
protected:
    // Both the frame step and the clock use this value, so they cannot drift apart.
    static constexpr std::int64_t FRAME_MS = 16;

    // A skip here keeps the test body from running, but TearDown still runs, with a null shell.
    void SetUp() override {
        if (!std::filesystem::is_directory(std::filesystem::path(FLUXPAWS_ASSET_ROOT) /
                                           "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
    }
    void TearDown() override {
        // The shell goes first, while the timers, alerts and directories it was given by pointer
        // still exist, and before the navigation stack is emptied.
        shell.reset();
        NavigationStack::clear();
    }

    void launch(const std::string& services) {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the shell is built.
        std::ofstream(storage.path() / "services.cfg") << services;
        AppShell::Host host;
        host.timers = &timers;
        host.alerts = &alerts;
        // A derived fixture that wants real drawing has to set the renderer before calling launch.
        host.renderer = renderer ? renderer : std::make_shared<platform::NullRenderer>();
        host.audio = audio;
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories;
        host.stageFit = fit;
        host.quit = [] {};
        shell = std::make_unique<AppShell>(std::move(host));
    }

    // Frames of 16 ms until `done`, or false after `maxFrames`.
    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        // The predicate is checked before each frame and once more on return, so one that succeeds
        // is called twice in a row. Predicates with side effects must allow for that.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell->onFrame(FRAME_MS / 1000.0);
            shell->onRender();
            timers.advance(FRAME_MS);
            if (!shell->main().isStarted()) {
                // The asset workers need the time.
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return done();
    }
    void runFor(std::int64_t ms) {
        // The division rounds down: 1000 ms gives 62 frames, or 992 ms, and anything below 16 ms
        // runs no frame at all.
        runUntil([] { return false; }, static_cast<int>(ms / FRAME_MS));
    }

    // A player who has played once, on the planet selection with the unit started.
    void toPlanetSelection(const std::string& services = "") {
        // The assertions below return only from this method, so a caller carries on after a
        // failure unless it checks for one.
        launch(services);
        ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
        Application::gamePlays = 1;
        runFor(1500);
        tap(*current<MainMenuScene>()->mainMenu()->playButton);
        ASSERT_TRUE(runUntil([&] { return planetSelection() != nullptr; }, 600));
        if (shell->localVideo()->isSupported()) {
            ASSERT_TRUE(runUntil([&] { return shell->localVideo()->isStarted(); }, 3000))
                << "the stand-in starts on the start chain without an identifier";
        }
        runFor(1000);
    }
    // Null while another scene is current, while the loading scene has no prepare screen, or until
    // its level menu is on the stage.
    std::shared_ptr<PrepareGameLevelSelectMenu> planetSelection() {
        auto loading = current<GameLoadingScene>();
        if (!loading || !loading->prepareGameScreen()) {
            return nullptr;
        }
        auto menu = loading->prepareGameScreen()->levelSelectMenu();
        return menu && menu->isOnStage() ? menu : nullptr;
    }
    std::shared_ptr<BuyStuffMenu> openRewards() {
        // Needs the planet selection to be showing, because its result is dereferenced unchecked.
        tap(*planetSelection()->earnCoinsButton);
        runFor(1000); // the screen and its rows come in
        return rewardsScreen();
    }
    std::shared_ptr<BuyStuffMenu> rewardsScreen() {
        auto scene =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(MainScene::currentScene());
        // Searches from the top down, so the frontmost rewards screen wins. Without a container
        // scene the index starts at -1 and the loop is skipped.
        for (int i = scene ? scene->numChildren() - 1 : -1; i >= 0; --i) {
            if (auto menu = std::dynamic_pointer_cast<BuyStuffMenu>(scene->getChildAt(i))) {
                return menu;
            }
        }
        return nullptr;
    }
    std::shared_ptr<platform::DisplayObject> earnButton(const BuyStuffMenu& menu,
                                                        const std::string& id) {
        // Rows without data are passed over, and an unknown id gives null.
        for (const auto& row : menu.list->getRows()) {
            if (row->data && row->data->id == id) {
                return row->buyButton;
            }
        }
        return nullptr;
    }
    void tap(const platform::DisplayObject& object) {
        // Bounds are taken in stage coordinates, the space tapAt passes to the shell: a box at x
        // 100 with width 40 is tapped at x 120.
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    void tapAt(double x, double y) {
        // Both phases are sent with no frame between them, so a tap's immediate effects can be
        // checked as soon as it returns.
        for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            shell->onTouch({1, phase, x, y});
        }
    }
    bool videoShowing() { return shell->localVideo()->isShowingVideo(); }
    bool videoOnTop() {
        // The last child of the stage is drawn over the others, so being last means nothing covers
        // the video.
        const auto& stage = shell->stage();
        return videoShowing() &&
               stage->getChildAt(stage->numChildren() - 1) == shell->localVideo()->videoScreen();
    }
    double musicVolume() { return GameAudio::musicTransform.volume; }
    template <typename Scene> std::shared_ptr<Scene> current() {
        return std::dynamic_pointer_cast<Scene>(MainScene::currentScene());
    }

    // A wide window, so the stage's top and bottom lie outside it.
    platform::StageFit fit{1280, 548};
    std::shared_ptr<platform::Renderer> renderer; // the null renderer when unset
    testsupport::TempDirectory storage;
    platform::AppDirectories directories{FLUXPAWS_ASSET_ROOT, storage.path()};
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    std::shared_ptr<platform::RecordingAudioOutput> audio =
        std::make_shared<platform::RecordingAudioOutput>();
    // Declared after the members it points to, so it is destroyed before them even without
    // TearDown.
    std::unique_ptr<AppShell> shell;
};

} // namespace game
