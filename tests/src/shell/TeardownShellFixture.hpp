/*
 * Gives the teardown tests a real shell driven by hand: frame() advances shell, drawing and faked
 * timers together, touches and keys go in at the shell, and helpers walk from launch through the
 * menus to a play. A case calls toMainMenu() first, which launches the shell and records the bus
 * listeners, then reaches and leaves its piece, and last calls expectLeftCleanly(). That waits for
 * the destination, checks stage, clocks, sound and listeners, lets the waits run out, and ends by
 * pressing Back, which can move the app on, so the destination has to be checked before that.
 */
#pragma once

#include "src/wiring/ShellFixture.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/GlobalServices.hpp"
#include "menu/MainMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/panels/SettingsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "messages/PausingInstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/display/Clock.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "platform/services/SimulatedVideoScreen.hpp"
#include "popups/ShopPopup.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/TeardownChecks.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

namespace teardown {

using game::Application;
using platform::DisplayObject;
using platform::DisplayObjectContainer;
using KeyCodes = platform::KeyCodes;

// Where the app should stand once a piece has been left.
enum class Where {
    MainMenu,
    Planets,
    SubLevels,
    Loading,
    Play,       // running
    PausedPlay, // one pause panel over a still play
    Help,       // an instruction message still up over a still play
    Offer,      // the continue offer still up
    OfferRewards,
    Rewards,
    PrePlayShop,
    Awards,
    Results,
    PostPlayShop,
    Quit,
};

// Used in failure messages. The switch has no default, so a compiler that warns about unhandled
// enumerators points out a new Where; "?" answers only a value outside the list.
inline const char* nameOf(Where where) {
    switch (where) {
    case Where::MainMenu:
        return "the main menu";
    case Where::Planets:
        return "the planets";
    case Where::SubLevels:
        return "the sub-levels";
    case Where::Loading:
        return "the loading";
    case Where::Play:
        return "a running play";
    case Where::PausedPlay:
        return "a paused play";
    case Where::Help:
        return "a help";
    case Where::Offer:
        return "the continue offer";
    case Where::OfferRewards:
        return "the offer's rewards screen";
    case Where::Rewards:
        return "the rewards screen";
    case Where::PrePlayShop:
        return "the pre-play shop";
    case Where::Awards:
        return "the sub-quest awards";
    case Where::Results:
        return "the results";
    case Where::PostPlayShop:
        return "the post-play shop";
    case Where::Quit:
        return "quit";
    }
    return "?";
}

// The real shell on the generated assets, only the platform faked, with what every way
// out of a piece must leave behind: the sound back, nothing of the piece on the stage or
// on the clocks, the back key doing what the screen now on top says, nothing paid for or
// granted by itself.
class TeardownShellFixture : public ShellFixture {
protected:
    // One frame in the timers' milliseconds. Frame counts in the tests convert by it: 60 frames
    // are 960 ms.
    static constexpr std::int64_t FRAME_MS = 16;

    // Each case launches with the services it needs.
    void SetUp() override {
        // The base SetUp is not called, since it would launch before a case has chosen its
        // services; the launch has to come from the case.
        if (!std::filesystem::is_directory(assetRoot / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
    }

    void launch(const std::string& services = "") {
        // Written before the base launch so that the shell finds it when it starts. The stream is
        // a temporary, so the file is flushed and closed at the end of this statement.
        std::ofstream(storage.path() / "services.cfg") << "analytics.tracking_id = UA-00000000-1\n"
                                                       << services;
        ShellFixture::launch();
    }

    // ---- Driving ----

    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        // Asks before each frame, so a condition already met costs none, and asks once more after
        // the last. The default of 4000 frames is 64 s of game time.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            frame();
        }
        return done();
    }
    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            frame();
        }
    }
    void frame() {
        // The shell takes seconds, the timers milliseconds: 16 becomes 0.016. Both must move by
        // the same amount, or the frame clock and the time-outs drift apart.
        shell->onFrame(FRAME_MS / 1000.0);
        shell->onRender();
        timers.advance(FRAME_MS);
        // Until the start is complete a frame also takes a little real time, for work the faked
        // clocks cannot hurry; 4000 such frames last at least 2 s.
        if (!shell->main().isStarted()) {
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
    }
    void press(int keyCode) {
        shell->onKeyDown(keyCode);
        shell->onKeyUp(keyCode);
    }
    void tap(const DisplayObject& object) {
        // Bounds are taken in stage coordinates, the ones touches use, and the middle is hit: x
        // 100 and width 40 give 120.
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    // Home with a finger resting on `object`, lifted only after the new main menu shows.
    void homeUnderFinger(const DisplayObject& object) {
        // The spot is worked out before Home, which takes the object away.
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        const double x = box.x + box.width / 2;
        const double y = box.y + box.height / 2;
        shell->onTouch({nextTouch, platform::TouchPhase::Began, x, y});
        press(KeyCodes::HOME);
        // The same touch id as the start, now lifted over the new screen. It must not count as a
        // tap there: in MainMenuByHomeOnPlay a new play button can lie under the finger, and the
        // case expects to stay on the main menu.
        shell->onTouch({nextTouch, platform::TouchPhase::Ended, x, y});
        ++nextTouch;
    }
    void tapAt(double x, double y) {
        for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            shell->onTouch({nextTouch, phase, x, y});
        }
        // A fresh id for each touch keeps one from being taken for the continuation of another.
        ++nextTouch;
    }
    // Away from the app: no frames run there, but the runtime's timers still fire.
    void leaveAndComeBack(std::int64_t awayMs = 1500) {
        shell->onDeactivate();
        timers.advance(awayMs);
        shell->onActivate();
        // The 50 frames after coming back, 800 ms, let whatever the return brings up settle before
        // a case looks.
        runFrames(50);
    }
    // Null when the current scene is of another type, so it serves both as a getter and as the
    // question whether that scene is up.
    template <typename Scene> std::shared_ptr<Scene> current() const {
        return std::dynamic_pointer_cast<Scene>(game::MainScene::currentScene());
    }

    // ---- Reaching the screens ----

    // A player who has played before (so Play leads to the planets), on the main menu.
    void toMainMenu(const std::string& services = "") {
        launch(services);
        ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
        // Set once the main menu is up, so the values stand whatever the start did to them. They
        // are the wallet the cases begin with, unless open() changes it.
        Application::gamePlays = 1;
        Application::total_coins = 1000;
        Application::total_paws = 1;
        runFrames(90);
        // Taken last, after 90 frames, when the main menu has settled: a case that ends on a new
        // main menu must show these same counts.
        baselineListeners = busListeners();
    }
    // The rewarded-video unit starts 20 s after the main menu.
    void startVideoUnit() {
        // 21 s pass the 20 s start of the unit in one step; the two frames let the shell act on
        // it.
        timers.advance(21000);
        runFrames(2);
        ASSERT_TRUE(shell->localVideo()->isStarted());
    }
    std::shared_ptr<game::PrepareGameScreen> prePlay() const {
        auto loading = current<game::GameLoadingScene>();
        return loading ? loading->prepareGameScreen() : nullptr;
    }
    std::shared_ptr<game::PrepareGameLevelSelectMenu> planets() const {
        auto frame = prePlay();
        auto menu = frame ? frame->levelSelectMenu() : nullptr;
        // Both menus belong to the same pre-play screen, so being on the stage decides which one
        // is up.
        return menu && menu->isOnStage() ? menu : nullptr;
    }
    std::shared_ptr<game::PrepareGameSubLevelSelectMenu> subLevels() const {
        auto frame = prePlay();
        auto menu = frame ? frame->subLevelSelectMenu() : nullptr;
        return menu && menu->isOnStage() ? menu : nullptr;
    }
    void toPlanets() {
        tap(*current<game::MainMenuScene>()->mainMenu()->playButton);
        ASSERT_TRUE(runUntil([&] { return planets() != nullptr; }, 120));
        runFrames(60);
    }
    void toSubLevels() {
        toPlanets();
        tap(*planets()->nextButton);
        ASSERT_TRUE(runUntil([&] { return subLevels() != nullptr; }, 120));
        runFrames(60);
    }
    std::shared_ptr<game::GameScene> toPlay() {
        toSubLevels();
        // A fatal assertion in a helper returns only from that helper, so the failure has to be
        // asked for before going on.
        if (HasFatalFailure()) {
            return nullptr;
        }
        tap(*subLevels()->launchButton);
        if (!runUntil([&] { return current<game::GameScene>() != nullptr; })) {
            return nullptr;
        }
        // The outcome of this wait is not used; a caller that needs a running play checks
        // Application::inPlay itself, as the play tests do.
        runUntil([&] { return game::Game::instance->getChildByName("cannon") != nullptr; }, 60);
        runFrames(30);
        return current<game::GameScene>();
    }
    std::shared_ptr<game::BuyStuffMenu> rewardsScreen() const {
        return topOf<game::BuyStuffMenu>();
    }
    std::shared_ptr<game::BuyStuffMenu> openRewardsFromPlanets() {
        tap(*planets()->earnCoinsButton);
        runFrames(60);
        return rewardsScreen();
    }
    std::shared_ptr<game::EarnCoinsContainer> tapEarnCoins(game::BuyStuffMenu& menu) {
        // Rows without data are passed over. If no row has the id, nothing is tapped and the
        // result is whatever overlay the menu holds.
        for (const auto& row : menu.list->getRows()) {
            if (row->data && row->data->id == "zv_earn_coins") {
                tap(*row->buyButton);
            }
        }
        return menu.getVideoOverlay();
    }
    bool videoShowing() const { return shell->localVideo()->isShowingVideo(); }

    // ---- Looking ----

    std::vector<std::shared_ptr<DisplayObject>> onStage() const {
        return testsupport::TeardownChecks::onStage(shell->stage());
    }
    template <class T> std::vector<std::shared_ptr<T>> allOnStage() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& object : onStage()) {
            if (auto typed = std::dynamic_pointer_cast<T>(object)) {
                found.push_back(typed);
            }
        }
        return found;
    }
    template <class T> std::shared_ptr<T> topOf() const {
        // The last one found counts as the top, which rests on onStage() listing objects in
        // drawing order, the later ones in front.
        const auto found = allOnStage<T>();
        return found.empty() ? nullptr : found.back();
    }
    std::vector<std::shared_ptr<game::PauseMenu>> openPausePanels() const {
        std::vector<std::shared_ptr<game::PauseMenu>> open;
        for (const auto& panel : allOnStage<game::PauseMenu>()) {
            // A panel already closing is still on the stage but no longer counts. The result may
            // be empty, so front() may be called only where a panel is known to be up.
            if (!panel->isClosing()) {
                open.push_back(panel);
            }
        }
        return open;
    }
    // The offer counts here too, being an instructions message; expectBackAsAt() relies on that to
    // see it return. Messages animating out are passed over.
    std::shared_ptr<game::InstructionsMessageContainer> shownHelp() const {
        for (const auto& help : allOnStage<game::InstructionsMessageContainer>()) {
            if (!help->isAnimatingOut()) {
                return help;
            }
        }
        return nullptr;
    }
    std::shared_ptr<game::PostGameScreen> postPlay() const { return topOf<game::PostGameScreen>(); }
    std::map<std::string, std::size_t> busListeners() const {
        std::map<std::string, std::size_t> counts;
        // Listeners are compared for these events; a new event that pieces listen to has to be
        // added here to take part.
        for (const char* name :
             {game::ApplicationEvent::COINS_CHANGED, game::ApplicationEvent::PAW_TOKENS_CHANGED,
              game::ApplicationEvent::DEACTIVATE, game::ApplicationEvent::ACTIVATE,
              game::ApplicationEvent::BACK, game::ApplicationEvent::HOME,
              game::ApplicationEvent::DATA_SAVED, game::ApplicationEvent::PLANET_UNLOCKED}) {
            counts[name] = game::broadcaster().listenerCount(name);
        }
        return counts;
    }

    // ---- What every way out must leave behind ----

    struct Wallet {
        int coins = 0;
        int paws = 0;
        bool operator==(const Wallet&) const = default;
    };
    static Wallet wallet() { return {Application::total_coins, Application::total_paws}; }

    static void expectNone(const std::vector<std::string>& problems) {
        for (const auto& problem : problems) {
            // Non-fatal, so one run reports every problem of the list.
            ADD_FAILURE() << problem;
        }
    }
    void expectSoundAsShown() const {
        expectNone(testsupport::TeardownChecks::sound(shell->stage(), *audio));
    }

    // Nothing disposed is still drawn, and only the pieces the destination shows are up.
    void expectStageAsAt(Where where) const {
        expectNone(testsupport::TeardownChecks::stage(shell->stage()));
        struct Kind {
            const char* name;
            std::size_t count;
            std::size_t expected;
        };
        // Gives the expected count, 1 at the listed places and 0 elsewhere. At PrePlayShop the
        // popup and the shop inside it are both expected, one each, and the rest must be absent; a
        // second copy fails as surely as a missing one.
        const auto is = [&](std::initializer_list<Where> places) {
            for (Where place : places) {
                if (place == where) {
                    return std::size_t{1};
                }
            }
            return std::size_t{0};
        };
        const Kind kinds[] = {
            {"pause panel", openPausePanels().size(), is({Where::PausedPlay})},
            {"settings panel", allOnStage<game::SettingsMenu>().size(), 0},
            {"help or offer", allOnStage<game::InstructionsMessageContainer>().size(),
             is({Where::Help, Where::Offer, Where::OfferRewards})},
            {"video overlay", allOnStage<game::EarnCoinsContainer>().size(), 0},
            {"video", allOnStage<platform::SimulatedVideoScreen>().size(), 0},
            {"rewards screen", allOnStage<game::BuyStuffMenu>().size(),
             is({Where::Rewards, Where::OfferRewards})},
            {"pre-play shop", allOnStage<game::ShopPopup>().size(), is({Where::PrePlayShop})},
            {"shop", allOnStage<game::ShopMenu>().size(),
             is({Where::PostPlayShop, Where::PrePlayShop})},
            {"award message", allOnStage<game::DistanceGoalReachedMessage>().size(), 0},
            {"post-play screens", allOnStage<game::PostGameScreen>().size(),
             is({Where::Awards, Where::Results, Where::PostPlayShop})},
        };
        for (const Kind& kind : kinds) {
            EXPECT_EQ(kind.count, kind.expected) << kind.name << " at " << nameOf(where);
        }
        if (auto scene =
                std::dynamic_pointer_cast<game::DefaultScene>(game::MainScene::currentScene())) {
            EXPECT_EQ(scene->freezeImage() != nullptr,
                      where == Where::Rewards || where == Where::PrePlayShop)
                << "the snapshot of a frozen scene";
        }
    }

    // The gone piece is off the stage and off the frame clock, and what the frame clock
    // still drives is all on the stage.
    void expectGone(const std::weak_ptr<DisplayObject>& piece) const {
        // A piece already freed passes. One still held, as by the test itself, must be off the
        // stage and disposed.
        if (const auto left = piece.lock()) {
            EXPECT_FALSE(left->isOnStage()) << typeid(*left).name() << " is still shown";
            EXPECT_TRUE(left->isDisposed()) << typeid(*left).name() << " was not disposed";
        }
        expectNone(testsupport::TeardownChecks::frameClock());
    }

    bool isAt(Where where) const {
        switch (where) {
        case Where::MainMenu:
            return current<game::MainMenuScene>() != nullptr;
        case Where::Planets:
            return planets() != nullptr;
        case Where::SubLevels:
            return subLevels() != nullptr;
        case Where::Loading:
            return current<game::GameLoadingScene>() != nullptr && !planets() && !subLevels();
        // These five give the same answer: isAt() only tells that the play's scene is up without
        // post-play screens. Which of them it is comes out in expectStageAsAt(), by the panels
        // shown.
        case Where::Play:
        case Where::PausedPlay:
        case Where::Help:
        case Where::Offer:
        case Where::OfferRewards:
            return current<game::GameScene>() != nullptr && !postPlay();
        case Where::Rewards:
            return rewardsScreen() != nullptr;
        case Where::PrePlayShop:
            // With the help still over it the shop does not count as reached, so a case that
            // closes the help waits until it has gone.
            return topOf<game::ShopPopup>() != nullptr && !shownHelp();
        case Where::Awards:
            return postPlay() && postPlay()->getState() == game::PostGameScreen::State::Awards;
        case Where::Results:
            return postPlay() && postPlay()->getState() == game::PostGameScreen::State::Results;
        case Where::PostPlayShop:
            return postPlay() && postPlay()->getState() == game::PostGameScreen::State::Shop;
        case Where::Quit:
            return quits > 0;
        }
        return false;
    }

    // The back key does what the screen now on top says. It leaves the app somewhere else,
    // so it comes last.
    void expectBackAsAt(Where where) {
        const int quitsBefore = quits;
        switch (where) {
        case Where::MainMenu:
            // One entry is left on the navigation stack: more would mean that a gone piece left
            // its Back action behind.
            EXPECT_EQ(game::NavigationStack::getLength(), 1) << "only the way out of the app";
            press(KeyCodes::BACK);
            EXPECT_EQ(quits, quitsBefore + 1) << "back on the main menu leaves the app";
            return;
        case Where::Planets:
        case Where::Loading:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::MainMenu); }, 60))
                << "back leads to a new main menu";
            return;
        case Where::SubLevels:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::Planets); }, 60));
            return;
        case Where::Play:
            // The scene can be up before the play runs, as after a restart, and Back is checked
            // here on a running one.
            ASSERT_TRUE(runUntil([] { return Application::inPlay; }, 120));
            press(KeyCodes::BACK);
            EXPECT_EQ(openPausePanels().size(), 1u) << "back pauses a running play";
            return;
        case Where::PausedPlay:
            // The 30 frames leave time for a second panel or a resume to show itself, if Back
            // wrongly caused one.
            press(KeyCodes::BACK);
            runFrames(30);
            EXPECT_EQ(openPausePanels().size(), 1u) << "back does nothing under the panel";
            EXPECT_FALSE(Application::inPlay);
            return;
        case Where::Help:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return shownHelp() == nullptr; }, 60))
                << "back closes the help";
            return;
        case Where::Offer:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::Awards); }, 120))
                << "back declines the offer";
            return;
        case Where::OfferRewards:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return rewardsScreen() == nullptr; }, 60));
            EXPECT_NE(shownHelp(), nullptr) << "the offer is back";
            return;
        case Where::Rewards:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return rewardsScreen() == nullptr; }, 60));
            return;
        case Where::PrePlayShop:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::Planets); }, 60));
            return;
        case Where::Awards:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::MainMenu); }, 60));
            return;
        case Where::Results:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::Awards); }, 60));
            return;
        case Where::PostPlayShop:
            press(KeyCodes::BACK);
            EXPECT_TRUE(runUntil([&] { return isAt(Where::Results); }, 60));
            return;
        case Where::Quit:
            return;
        }
    }

    // Everything a way out must leave behind, the piece `piece` gone and the app at
    // `where`: the waits of the gone piece (its time-outs, retries, videos) all run out
    // without showing or paying anything.
    void expectLeftCleanly(const std::weak_ptr<DisplayObject>& piece, Where where, Wallet before) {
        SCOPED_TRACE(std::string("after leaving for ") + nameOf(where));
        // The longest way out is the award's sequence, about 4 s.
        ASSERT_TRUE(runUntil([&] { return isAt(where); }, 360)) << "not at " << nameOf(where);
        // The wait above ends as soon as the place is reached; 40 more frames, 640 ms, let the old
        // piece finish its way off before it must be gone.
        runFrames(40);
        if (where == Where::Quit) {
            return;
        }
        expectGone(piece);
        expectStageAsAt(where);
        expectSoundAsShown();
        // Compared only here, since other screens may have listeners of their own and toMainMenu()
        // took the counts on a main menu.
        if (where == Where::MainMenu) {
            EXPECT_EQ(busListeners(), baselineListeners)
                << "a listener of a gone piece is still on the bus";
        }
        const std::size_t alertsBefore = alerts.shown().size();
        // In steps shorter than a video, so one that comes and goes is seen.
        bool videoCame = false;
        // 140 steps of 500 ms run 70 s of timers with no frame between, so the video unit's start
        // at 20 s falls inside and a retry still waiting would show itself.
        for (int step = 0; step < 140; ++step) {
            timers.advance(500);
            videoCame = videoCame || videoShowing();
        }
        runFrames(3);
        EXPECT_EQ(alerts.shown().size(), alertsBefore) << "an alert of a gone piece";
        EXPECT_FALSE(videoCame) << "a video nobody asked for";
        EXPECT_EQ(wallet(), before) << "something was paid or granted by itself";
        EXPECT_TRUE(isAt(where)) << "moved away from " << nameOf(where) << " by itself";
        expectBackAsAt(where);
    }

    // Filled by toMainMenu(); a case that skips it would compare with an empty map.
    std::map<std::string, std::size_t> baselineListeners;
    int nextTouch = 1;
};

} // namespace teardown
