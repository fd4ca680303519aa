/*
 * Runs the real app shell frame by frame on a hand-advanced clock and checks what a rewarded video
 * pays, when it shows and what happens if none arrives. A test first calls toPlanetSelection,
 * which launches the shell with that test's service settings, then openRewards, then taps an earn
 * button through the shell's touch entry. From there runUntil and runFor move frames and timers
 * together, so waits are measured in simulated milliseconds. Scene, coin, paw and music state is
 * read from statics, so the reward checks compare against totals taken just before the tap.
 */
#include "AppShell.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "menu/BuyStuffMenu.hpp"
#include "menu/EarnCoinsContainer.hpp"
#include "menu/MainMenu.hpp"
#include "menu/PrepareGameLevelSelectMenu.hpp"
#include "menu/PrepareGameScreen.hpp"
#include "messages/Spinner.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameLoadingScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/LogCapture.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace game {
namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
// Doubles as the tolerance of the time checks, because a change is only noticed at the end of a
// frame.
constexpr std::int64_t FRAME_MS = 16;

// The whole app on the generated assets in a wide window, with only the platform faked,
// walked from the planet selection to the rewards screen and its rewarded videos.
class RewardedVideoShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip here keeps the test body from running, but TearDown still runs, with a null
        // shell.
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        // The navigation stack is static and outlives a test, so it is emptied both before and
        // after each one.
        NavigationStack::clear();
    }
    void TearDown() override {
        // The shell goes first, while the timers, alerts and directories it was given pointers to
        // still exist.
        shell.reset();
        NavigationStack::clear();
    }

    void launch(const std::string& services) {
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the shell is built below.
        std::ofstream(storage.path() / "services.cfg") << services;
        AppShell::Host host;
        host.timers = &timers;
        host.alerts = &alerts;
        host.renderer = std::make_shared<platform::NullRenderer>();
        host.audio = audio;
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories;
        host.stageFit = platform::StageFit(1280, 548);
        host.quit = [] {};
        shell = std::make_unique<AppShell>(std::move(host));
    }

    // Frames of 16 ms until `done`, or false after `maxFrames`.
    template <typename Done> bool runUntil(Done done, int maxFrames = 4000) {
        // The condition is tested before each frame and once more after the loop, so one met by
        // the very last frame still counts. If it already holds, no frame runs. The default 4000
        // frames are 64 s of simulated time.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell->onFrame(FRAME_MS / 1000.0);
            shell->onRender();
            // The clock moves by the same 16 ms as the frame, which keeps frame-driven and
            // timer-driven behaviour in step.
            timers.advance(FRAME_MS);
            if (!shell->main().isStarted()) {
                // The asset workers need the time.
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        }
        return done();
    }
    void runFor(std::int64_t ms) {
        // The division rounds down to whole frames: 1000 ms gives 62 frames, or 992 ms, and
        // anything below 16 ms runs none.
        runUntil([] { return false; }, static_cast<int>(ms / FRAME_MS));
    }

    // A player who has played once, on the planet selection with the unit started.
    void toPlanetSelection(const std::string& services = "") {
        launch(services);
        ASSERT_TRUE(runUntil([&] { return current<MainMenuScene>() != nullptr; }));
        Application::gamePlays = 1;
        runFor(1500);
        tap(*current<MainMenuScene>()->mainMenu()->playButton);
        ASSERT_TRUE(runUntil([&] { return planetSelection() != nullptr; }, 600));
        // Only a supported unit is waited for, for up to 3000 frames or 48 s. Starting it here
        // keeps its start-up time out of the delays that the tests measure from the tap.
        if (shell->localVideo()->isSupported()) {
            ASSERT_TRUE(runUntil([&] { return shell->localVideo()->isStarted(); }, 3000))
                << "the stand-in starts on the start chain without an identifier";
        }
        runFor(1000);
    }
    // Gives null until the loading scene, its screen and its menu all exist and the menu is on the
    // stage, so it can be polled from runUntil at any moment.
    std::shared_ptr<PrepareGameLevelSelectMenu> planetSelection() {
        auto loading = current<GameLoadingScene>();
        if (!loading || !loading->prepareGameScreen()) {
            return nullptr;
        }
        auto menu = loading->prepareGameScreen()->levelSelectMenu();
        return menu && menu->isOnStage() ? menu : nullptr;
    }
    // Needs the planet selection on stage, since the result of planetSelection is used unchecked.
    std::shared_ptr<BuyStuffMenu> openRewards() {
        tap(*planetSelection()->earnCoinsButton);
        runFor(1000); // the screen and its rows come in
        return rewardsScreen();
    }
    std::shared_ptr<BuyStuffMenu> rewardsScreen() {
        auto scene =
            std::dynamic_pointer_cast<platform::DisplayObjectContainer>(MainScene::currentScene());
        // Children are searched from the last, topmost one down, so the uppermost rewards screen
        // wins. Without a container scene the index starts at -1 and the loop is skipped.
        for (int i = scene ? scene->numChildren() - 1 : -1; i >= 0; --i) {
            if (auto menu = std::dynamic_pointer_cast<BuyStuffMenu>(scene->getChildAt(i))) {
                return menu;
            }
        }
        return nullptr;
    }
    // Finds the button by the id in the row's data, passing over rows without data; null means
    // that no row has that id.
    std::shared_ptr<platform::DisplayObject> earnButton(const BuyStuffMenu& menu,
                                                        const std::string& id) {
        for (const auto& row : menu.list->getRows()) {
            if (row->data && row->data->id == id) {
                return row->buyButton;
            }
        }
        return nullptr;
    }
    // Sends the touch to the centre of the object's stage bounds rather than to the object itself,
    // so whatever lies above it can take the tap. The tests use this to tap a button covered by a
    // video.
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        tapAt(box.x + box.width / 2, box.y + box.height / 2);
    }
    void tapAt(double x, double y) {
        // Both phases carry the same touch id and no frame runs between them, so a tap takes no
        // simulated time.
        for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            shell->onTouch({1, phase, x, y});
        }
    }
    bool videoShowing() { return shell->localVideo()->isShowingVideo(); }
    bool videoOnTop() {
        const auto& stage = shell->stage();
        // The last child of the stage is drawn on top, so the video screen has to be that child.
        return videoShowing() &&
               stage->getChildAt(stage->numChildren() - 1) == shell->localVideo()->videoScreen();
    }
    double musicVolume() { return GameAudio::musicTransform.volume; }
    template <typename Scene> std::shared_ptr<Scene> current() {
        return std::dynamic_pointer_cast<Scene>(MainScene::currentScene());
    }

    // Order matters here: directories is initialised from storage, and shell comes last so that it
    // is destroyed before the services it uses.
    testsupport::TempDirectory storage;
    platform::AppDirectories directories{ASSET_ROOT, storage.path()};
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    std::shared_ptr<platform::RecordingAudioOutput> audio =
        std::make_shared<platform::RecordingAudioOutput>();
    std::unique_ptr<AppShell> shell;
};

// One row of the rewards screen: name becomes the test's suffix, id picks the row, and coins and
// paws are the expected gains, not totals.
struct EarnCase {
    const char* name;
    const char* id;
    int coins;
    int paws;
};

class RewardedVideoEarns : public RewardedVideoShellTest,
                           public ::testing::WithParamInterface<EarnCase> {};

// A watched video pays once; a tap while it plays reaches nothing under it.
TEST_P(RewardedVideoEarns, AWatchedVideoGrantsItsRewardOnce) {
    toPlanetSelection();
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    // The totals are static and may hold earnings already, so only the difference is checked.
    const int coins = Application::total_coins;
    const int paws = Application::total_paws;
    const auto button = earnButton(*menu, GetParam().id);
    ASSERT_NE(button, nullptr);
    tap(*button);
    const auto overlay = menu->getVideoOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(musicVolume(), 0) << "the overlay quietens the game";

    const std::int64_t tappedAt = timers.nowMs();
    ASSERT_TRUE(runUntil([&] { return videoShowing(); }, 200));
    // The clock moves in steps of 16 ms, so a wait of 1000 ms is seen as 992 or 1008, both within
    // one frame of it.
    EXPECT_NEAR(timers.nowMs() - tappedAt, 1000, FRAME_MS) << "nothing fetched: the load time";
    EXPECT_TRUE(videoOnTop());
    EXPECT_EQ(shell->localVideo()->videoScreen()->countdownText()->text(), "5");

    runFor(2000);
    tap(*button); // beneath the video
    shell->onKeyDown(platform::KeyCodes::SPACE);
    // The same overlay pointer shows that the covered tap and the space key opened no second
    // request.
    EXPECT_EQ(menu->getVideoOverlay(), overlay);
    EXPECT_TRUE(videoShowing());
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(Application::total_coins, coins);

    ASSERT_TRUE(runUntil([&] { return !videoShowing(); }, 400));
    // One second of loading plus the five-second video that the countdown announced.
    EXPECT_NEAR(timers.nowMs() - tappedAt, 1000 + 5000, FRAME_MS);
    EXPECT_EQ(Application::total_coins, coins + GetParam().coins);
    EXPECT_EQ(Application::total_paws, paws + GetParam().paws);
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(musicVolume(), 1);
    // Ten more seconds would bring out a reward granted twice, as the totals are compared with the
    // same starting values.
    runFor(10000);
    EXPECT_EQ(Application::total_coins, coins + GetParam().coins);
    EXPECT_EQ(Application::total_paws, paws + GetParam().paws);
    EXPECT_TRUE(alerts.shown().empty());

    // The overlay fetched the next video while this one played: it comes at once.
    tap(*button);
    runFor(FRAME_MS);
    EXPECT_TRUE(videoShowing());
}

INSTANTIATE_TEST_SUITE_P(Rows, RewardedVideoEarns,
                         ::testing::Values(EarnCase{"Coins", "zv_earn_coins", 500, 0},
                                           EarnCase{"Paws", "zv_earn_paws", 0, 2}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RewardedVideoShellTest, ClosingTheVideoEarlyGrantsNothing) {
    toPlanetSelection();
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    const int coins = Application::total_coins;
    tap(*earnButton(*menu, "zv_earn_coins"));
    ASSERT_TRUE(runUntil([&] { return videoShowing(); }, 200));
    runFor(3000);
    // No frame runs between this tap and the next three checks, so closing has to hide the video,
    // drop the overlay and restore the music at once.
    tap(*shell->localVideo()->videoScreen()->closeControl());
    EXPECT_FALSE(videoShowing());
    EXPECT_EQ(menu->getVideoOverlay(), nullptr) << "hidden closed the overlay";
    EXPECT_EQ(musicVolume(), 1);
    // About 3 s were watched, and 5 s more go past the video's full length, so a reward still
    // pending would show up.
    runFor(5000);
    EXPECT_EQ(Application::total_coins, coins);
    EXPECT_NE(rewardsScreen(), nullptr) << "the rewards screen stays";
}

TEST_F(RewardedVideoShellTest, AFailingServiceTriesThreeTimesTenSecondsApartThenAlerts) {
    toPlanetSelection("mediation.local.answer = fail\n");
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    tap(*earnButton(*menu, "zv_earn_coins"));
    const auto overlay = menu->getVideoOverlay();
    ASSERT_NE(overlay, nullptr);
    const std::int64_t tappedAt = timers.nowMs();

    // Each try waits the load time, then fails; the next comes 10 s after the failure.
    std::vector<std::int64_t> failures;
    ASSERT_TRUE(runUntil(
        [&] {
            // The failure is recorded before the disposal is reported, so the last one is kept
            // even when the overlay closes in the same frame.
            if (overlay->getFailedCount() > static_cast<int>(failures.size())) {
                failures.push_back(timers.nowMs() - tappedAt);
            }
            EXPECT_FALSE(videoShowing());
            return overlay->isDisposed();
        },
        2000));
    ASSERT_EQ(failures.size(), 3u);
    for (std::size_t i = 0; i < failures.size(); ++i) {
        // Each retry adds 10 s of waiting and 1 s of loading, giving failures at 1000, 12000 and
        // 23000 ms.
        EXPECT_NEAR(failures[i], 1000 + 11000 * static_cast<std::int64_t>(i), FRAME_MS) << i;
    }
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].title, "Rewards Not Available");
    EXPECT_EQ(musicVolume(), 1);
    // Long enough to outlast the overlay's fetch timeout, which must not raise a second alert.
    runFor(70000);
    EXPECT_EQ(alerts.shown().size(), 1u);
}

TEST_F(RewardedVideoShellTest, ASilentServiceAlertsAfterAMinuteWithTheSpinnerStillTurning) {
    toPlanetSelection("mediation.local.answer = silent\n");
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    tap(*earnButton(*menu, "zv_earn_coins"));
    const auto overlay = menu->getVideoOverlay();
    ASSERT_NE(overlay, nullptr);
    const std::int64_t tappedAt = timers.nowMs();
    // The 4000 frames allow 64 s, which leaves a little room beyond the one-minute timeout.
    ASSERT_TRUE(runUntil([&] { return !alerts.shown().empty(); }, 4000));
    EXPECT_NEAR(timers.nowMs() - tappedAt, EarnCoinsContainer::FETCH_TIMEOUT_MS, FRAME_MS);
    EXPECT_EQ(alerts.shown()[0].title, "Rewards Not Available");

    const auto spinner = overlay->loadingMessage->getSpinner();
    const double turned = spinner->rotation();
    runFor(500);
    // The alert alone does not end the wait: the overlay stays up, its spinner turns and the game
    // stays quiet until the backdrop is tapped.
    EXPECT_NE(spinner->rotation(), turned);
    EXPECT_FALSE(overlay->isDisposed());
    EXPECT_EQ(musicVolume(), 0);
    runFor(120000 / 4);
    EXPECT_EQ(alerts.shown().size(), 1u);

    tapAt(60, 300); // the backdrop
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(musicVolume(), 1);
}

// The back key closes the rewards screen under a waiting overlay; the pre-play frame comes
// back above it, out of reach. The next Earn tap must not leave it there for good.
TEST_F(RewardedVideoShellTest, AnOverlayLeftBehindClosesWhenTheNextOneAsks) {
    // A silent service keeps the overlay waiting, so nothing but the back key and the next tap can
    // act on it within this short test.
    toPlanetSelection("mediation.local.answer = silent\n");
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    tap(*earnButton(*menu, "zv_earn_coins"));
    const auto leftBehind = menu->getVideoOverlay();
    ASSERT_NE(leftBehind, nullptr);
    shell->onKeyDown(platform::KeyCodes::BACK);
    ASSERT_TRUE(runUntil([&] { return rewardsScreen() == nullptr && planetSelection(); }, 120));
    EXPECT_FALSE(leftBehind->isDisposed());

    menu = openRewards();
    ASSERT_NE(menu, nullptr);
    tap(*earnButton(*menu, "zv_earn_paws"));
    const auto newer = menu->getVideoOverlay();
    ASSERT_NE(newer, nullptr);
    EXPECT_TRUE(leftBehind->isDisposed());
    EXPECT_EQ(leftBehind->parent(), nullptr);
    // Closing the older overlay must not bring the music back while the newer one is open.
    EXPECT_EQ(musicVolume(), 0) << "the newer overlay keeps the game quiet";
    tapAt(60, 300);
    EXPECT_TRUE(newer->isDisposed());
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(RewardedVideoShellTest, TurnedOffTheEarnButtonsDoNothing) {
    // The capture has to exist before the launch to catch what the unit logs while starting.
    testsupport::LogCapture log;
    toPlanetSelection("mediation.local.enabled = off\n");
    runFor(25000);
    EXPECT_TRUE(log.contains("off (setting mediation.local.enabled)"));
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    const int coins = Application::total_coins;
    tap(*earnButton(*menu, "zv_earn_coins"));
    // Longer than the 1 s load and 5 s video together, so a reward would have arrived by now.
    runFor(7000);
    EXPECT_EQ(menu->getVideoOverlay(), nullptr);
    EXPECT_FALSE(videoShowing());
    EXPECT_EQ(Application::total_coins, coins);
}

} // namespace
} // namespace game
