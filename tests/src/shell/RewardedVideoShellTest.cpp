/*
 * Drives the game shell with taps, keys and simulated time to check how an Earn button leads to an
 * overlay, a loaded video and a reward. A test goes to the planet selection, opens the rewards
 * screen and taps a button; the overlay then mutes the music and waits for the local video
 * service, whose behaviour is set by the mediation.local lines passed to toPlanetSelection. Times
 * are read from timers.nowMs() and compared to within one FRAME_MS. The coin and paw totals are
 * static in Application, so the tests compare them with values read before the tap.
 */
#include "RewardedVideoShellFixture.hpp"

#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "messages/Spinner.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "support/LogCapture.hpp"

#include <chrono>
#include <filesystem>
#include <thread>

namespace game {
namespace {

using RewardedVideoShellTest = RewardedVideoShellFixture;

// One row of the reward table: name becomes the test's suffix, id picks the Earn button, and coins
// and paws are the amounts added to the totals. A 0 means that total has to stay as it was.
struct EarnCase {
    const char* name;
    const char* id;
    int coins;
    int paws;
};

// Adds the row parameter to the shared fixture; the TEST_F cases further down use the plain alias
// and run once.
class RewardedVideoEarns : public RewardedVideoShellTest,
                           public ::testing::WithParamInterface<EarnCase> {};

// A watched video pays once; a tap while it plays reaches nothing under it.
TEST_P(RewardedVideoEarns, AWatchedVideoGrantsItsRewardOnce) {
    toPlanetSelection();
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    const int coins = Application::total_coins;
    const int paws = Application::total_paws;
    const auto button = earnButton(*menu, GetParam().id);
    ASSERT_NE(button, nullptr);
    tap(*button);
    const auto overlay = menu->getVideoOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(musicVolume(), 0) << "the overlay quietens the game";

    // Time counts from the tap, so 1000 ms of loading and 5000 ms of play give the 6000 ms checked
    // when the video goes away.
    const std::int64_t tappedAt = timers.nowMs();
    ASSERT_TRUE(runUntil([&] { return videoShowing(); }, 200));
    EXPECT_NEAR(timers.nowMs() - tappedAt, 1000, FRAME_MS) << "nothing fetched: the load time";
    EXPECT_TRUE(videoOnTop());
    EXPECT_EQ(shell->localVideo()->videoScreen()->countdownText()->text(), "5");

    // Two seconds in, about three seconds of video remain. A tap or key that got through would
    // show as another overlay, a hidden video, restored music or an early payment.
    runFor(2000);
    tap(*button); // beneath the video
    shell->onKeyDown(platform::KeyCodes::SPACE);
    EXPECT_EQ(menu->getVideoOverlay(), overlay);
    EXPECT_TRUE(videoShowing());
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_EQ(Application::total_coins, coins);

    const auto profile = Application::profilePath();
    // A profile that does not exist yet gets the smallest file time, so its first write counts as
    // a change just as a rewrite does.
    const auto writtenBefore = std::filesystem::exists(profile)
                                   ? std::filesystem::last_write_time(profile)
                                   : std::filesystem::file_time_type::min();
    ASSERT_TRUE(runUntil([&] { return !videoShowing(); }, 400));
    EXPECT_NEAR(timers.nowMs() - tappedAt, 1000 + 5000, FRAME_MS);
    EXPECT_EQ(Application::total_coins, coins + GetParam().coins);
    EXPECT_EQ(Application::total_paws, paws + GetParam().paws);
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(musicVolume(), 1);
    const auto scene =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(MainScene::currentScene());
    ASSERT_NE(scene, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<ScreenFlash>(scene->getChildAt(scene->numChildren() - 1)),
              nullptr)
        << "the reward's flash over the rewards screen";
    const auto saved = [&] {
        return std::filesystem::exists(profile) &&
               std::filesystem::last_write_time(profile) != writtenBefore;
    };
    // The frames bring the write about; the writer's thread may then take a while on a
    // loaded machine, so the last wait is bounded by wall time, not frames.
    runUntil(saved, 120);
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!saved() && std::chrono::steady_clock::now() < giveUpAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(saved()) << "the reward was saved";
    // Ten more seconds give a second grant or a late alert time to appear.
    runFor(10000);
    EXPECT_EQ(Application::total_coins, coins + GetParam().coins);
    EXPECT_EQ(Application::total_paws, paws + GetParam().paws);
    EXPECT_TRUE(alerts.shown().empty());

    // The overlay fetched the next video while this one played: it comes at once.
    tap(*button);
    // A single frame suffices only with a video already loaded; a fresh load would take 1000 ms.
    runFor(FRAME_MS);
    EXPECT_TRUE(videoShowing());
}

// Each row checks both totals, so the Coins row also proves that paws do not move, and the Paws
// row that coins do not.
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
    // The video is closed about 3 s into its 5 s. The 5 s run after closing go past its natural
    // end, where a grant that was still pending would be paid.
    runFor(3000);
    tap(*shell->localVideo()->videoScreen()->closeControl());
    EXPECT_FALSE(videoShowing());
    EXPECT_EQ(menu->getVideoOverlay(), nullptr) << "hidden closed the overlay";
    EXPECT_EQ(musicVolume(), 1);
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
    // The condition doubles as a probe: it notes the time whenever the failure count has risen
    // above the number of times noted, and ends the run once the overlay is disposed.
    ASSERT_TRUE(runUntil(
        [&] {
            if (overlay->getFailedCount() > static_cast<int>(failures.size())) {
                failures.push_back(timers.nowMs() - tappedAt);
            }
            EXPECT_FALSE(videoShowing());
            return overlay->isDisposed();
        },
        2000));
    ASSERT_EQ(failures.size(), 3u);
    for (std::size_t i = 0; i < failures.size(); ++i) {
        // 1000 ms of loading plus a 10000 ms pause put the failures at 1000, 12000 and 23000 ms
        // after the tap.
        EXPECT_NEAR(failures[i], 1000 + 11000 * static_cast<std::int64_t>(i), FRAME_MS) << i;
    }
    ASSERT_EQ(alerts.shown().size(), 1u);
    EXPECT_EQ(alerts.shown()[0].title, "Rewards Not Available");
    EXPECT_EQ(musicVolume(), 1);
    // Seventy seconds outlast the one-minute fetch timeout, so a timeout left running after the
    // third failure would show as a second alert.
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
    ASSERT_TRUE(runUntil([&] { return !alerts.shown().empty(); }, 4000));
    EXPECT_NEAR(timers.nowMs() - tappedAt, EarnCoinsContainer::FETCH_TIMEOUT_MS, FRAME_MS);
    EXPECT_EQ(alerts.shown()[0].title, "Rewards Not Available");

    // The alert does not end the wait: the overlay stays, its spinner turns and the music remains
    // muted until the backdrop is tapped.
    const auto spinner = overlay->loadingMessage->getSpinner();
    const double turned = spinner->rotation();
    runFor(500);
    EXPECT_NE(spinner->rotation(), turned);
    EXPECT_FALSE(overlay->isDisposed());
    EXPECT_EQ(musicVolume(), 0);
    // Another 30000 ms check that the alert is not repeated while the overlay stays open.
    runFor(120000 / 4);
    EXPECT_EQ(alerts.shown().size(), 1u);

    tapAt(60, 300); // the backdrop
    EXPECT_TRUE(overlay->isDisposed());
    EXPECT_EQ(musicVolume(), 1);
}

// The back key closes the rewards screen under a waiting overlay: the overlay goes with
// it, the game's sound comes back, and the video it waited for never turns up. A later
// Earn tap is served as if nothing had been asked before.
TEST_F(RewardedVideoShellTest, BackOnAWaitingOverlayClosesItWithItsScreen) {
    // The longer load keeps the overlay waiting when the back key arrives.
    toPlanetSelection("mediation.local.load_ms = 3000\n");
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    const int coins = Application::total_coins;
    tap(*earnButton(*menu, "zv_earn_coins"));
    const auto waiting = menu->getVideoOverlay();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(musicVolume(), 0);
    shell->onKeyDown(platform::KeyCodes::BACK);
    EXPECT_TRUE(waiting->isDisposed());
    EXPECT_EQ(waiting->parent(), nullptr);
    EXPECT_EQ(musicVolume(), 1);
    ASSERT_TRUE(runUntil([&] { return rewardsScreen() == nullptr && planetSelection(); }, 120));
    // Twice the 3000 ms load time, so the abandoned video has finished loading and would have
    // shown itself by now.
    runFor(6000);
    EXPECT_FALSE(videoShowing()) << "nobody waits for that video any more";
    EXPECT_EQ(Application::total_coins, coins);
    EXPECT_TRUE(alerts.shown().empty());

    menu = openRewards();
    ASSERT_NE(menu, nullptr);
    tap(*earnButton(*menu, "zv_earn_paws"));
    const auto newer = menu->getVideoOverlay();
    ASSERT_NE(newer, nullptr);
    EXPECT_EQ(musicVolume(), 0);
    // The limit is 60 frames, against the 200 that other tests allow for a 1000 ms load, although
    // a load takes 3000 ms here. It relies on the video fetched for the closed overlay being kept.
    ASSERT_TRUE(runUntil([&] { return videoShowing(); }, 60))
        << "the video loaded meanwhile serves the new request at once";
    // The same spot closes a waiting overlay in the silent-service test; here the playing video
    // covers it.
    tapAt(60, 300);
    EXPECT_TRUE(videoShowing()) << "the video takes the touches while it plays";
}

TEST_F(RewardedVideoShellTest, TurnedOffTheEarnButtonsDoNothing) {
    // Created before toPlanetSelection, so that lines logged on the way there are captured too.
    testsupport::LogCapture log;
    toPlanetSelection("mediation.local.enabled = off\n");
    runFor(25000);
    EXPECT_TRUE(log.contains("off (setting mediation.local.enabled)"));
    auto menu = openRewards();
    ASSERT_NE(menu, nullptr);
    const int coins = Application::total_coins;
    tap(*earnButton(*menu, "zv_earn_coins"));
    // Longer than the 1000 ms load and 5000 ms of play together, so a video started by mistake
    // would have paid out by the end.
    runFor(7000);
    EXPECT_EQ(menu->getVideoOverlay(), nullptr);
    EXPECT_FALSE(videoShowing());
    EXPECT_EQ(Application::total_coins, coins);
}

} // namespace
} // namespace game
