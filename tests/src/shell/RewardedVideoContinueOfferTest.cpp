/*
 * Drives a seeded play until the continue offer appears, then leaves it for the rewards screen and
 * the simulated video and checks what the offer does on return. The helpers run frames through the
 * fixture's runUntil and look at the scene's topmost child to tell a help, the offer and the
 * post-game screen apart. playToTheOffer must run first, because it launches the shell and sets
 * the scene that the other lookups read. One test watches the video to its end and continues the
 * play, and the parameterised one closes it early and lets the countdown expire.
 */
#include "RewardedVideoShellFixture.hpp"

#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/serial/Amf3Decoder.hpp"
#include "scenes/GameScene.hpp"
#include "utils/Random.hpp"

namespace game {
namespace {

using Offer = InstructionsContinueGameMessage;

// The continue offer of a real seeded play, its get-stuff road to the rewards screen and the
// simulated video, and back.
class RewardedVideoContinueOfferTest : public RewardedVideoShellFixture {
protected:
    // A player on the first planet with its third sub-level open and one paw token: the
    // pet is fired, flies two seconds and comes down; helps are closed as a player would.
    std::shared_ptr<Offer> playToTheOffer() {
        launch("");
        if (!runUntil([&] { return current<MainMenuScene>() != nullptr; })) {
            return nullptr;
        }
        // The stand-in starts on the start chain, a while after the menu.
        if (!runUntil([&] { return shell->localVideo()->isStarted(); }, 3000)) {
            return nullptr;
        }
        // The level and token count are set after the main menu is up and before onPlay starts the
        // game scene.
        Application::planetLevel_1 = 3;
        Application::total_paws = 1;
        current<MainMenuScene>()->mainMenu()->onPlay();
        if (!runUntil([&] { return current<GameScene>() != nullptr; })) {
            return nullptr;
        }
        scene = current<GameScene>();
        // Seeding once the game scene exists and before the pet is fired makes the flight
        // repeatable from run to run.
        Random::instance().seed(20261225);
        runUntil([&] { return Game::instance->getChildByName("cannon") != nullptr; }, 60);
        runUntil(
            [&] {
                // The key is pressed and released again on each check, so presses that come too
                // early to fire do no harm. runUntil calls its predicate once more after success,
                // so one extra press follows the shot.
                shell->onKeyDown(platform::KeyCodes::SPACE);
                shell->onKeyUp(platform::KeyCodes::SPACE);
                return Game::instance->currentPlayer != nullptr;
            },
            600);
        runPlayUntil([] { return Application::inPlay; }, 300);
        shell->onKeyDown(platform::KeyCodes::SPACE);
        int held = 0;
        // Only frames in play count, because the increment is short-circuited otherwise: 120
        // frames of 16 ms hold the key for 1.92 s of play, and a help that stops the play does not
        // use up that time.
        runPlayUntil([&] { return Application::inPlay && ++held >= 120; }, 600);
        shell->onKeyUp(platform::KeyCodes::SPACE);
        // The limit is 10800 frames, or 172.8 s of simulated time. Reaching post-play without an
        // offer also ends the wait, and the method then returns null.
        runPlayUntil([&] { return offerOnTop() != nullptr || postPlay(); }, 60 * 180);
        if (auto offer = offerOnTop()) {
            runFor(1000); // its entrance
            return offer;
        }
        return nullptr;
    }

    // Frames until `done`; a help that stopped the play is closed with the back key after a
    // second on screen. The offer is left alone.
    template <typename Done> bool runPlayUntil(Done done, int maxFrames) {
        // Both locals outlive each predicate call, so the same help can be recognised from frame
        // to frame.
        std::shared_ptr<platform::DisplayObject> shown;
        int shownFrames = 0;
        return runUntil(
            [&] {
                const auto help = topHelp();
                // A newly seen help starts at 0 and gains one per frame, so it reaches 60 after
                // 960 ms. Testing for exactly 60 sends one back key per help instead of one on
                // every later frame.
                shownFrames = help && help == shown ? shownFrames + 1 : 0;
                shown = help;
                if (help && shownFrames == 60) {
                    shell->onKeyDown(platform::KeyCodes::BACK);
                }
                return done();
            },
            maxFrames);
    }
    // Only the last child counts, and one already animating out is treated as gone. This stops a
    // closing help from being timed or closed again, and a closing offer from being taken for a
    // live one.
    std::shared_ptr<InstructionsMessageContainer> topOfScene() const {
        if (!scene || scene->numChildren() == 0) {
            return nullptr;
        }
        auto top = std::dynamic_pointer_cast<InstructionsMessageContainer>(
            scene->getChildAt(scene->numChildren() - 1));
        return top && !top->isAnimatingOut() ? top : nullptr;
    }
    // Returns null for the offer, which is what keeps runPlayUntil from sending it the back key.
    std::shared_ptr<InstructionsMessageContainer> topHelp() const {
        auto top = topOfScene();
        return std::dynamic_pointer_cast<Offer>(top) ? nullptr : top;
    }
    std::shared_ptr<Offer> offerOnTop() const {
        return std::dynamic_pointer_cast<Offer>(topOfScene());
    }
    // Looks through all children, not just the top one. The scene must already be set, since it is
    // dereferenced without a check.
    bool postPlay() const {
        for (const auto& child : scene->children()) {
            if (std::dynamic_pointer_cast<PostGameScreen>(child)) {
                return true;
            }
        }
        return false;
    }
    // Children with a higher index are drawn later, so comparing two indices tells which one
    // covers the other.
    int indexOnScene(const platform::DisplayObject& child) const {
        return scene->getChildIndex(&child);
    }
    // The paw tokens in the profile file, or -1 while it cannot be read.
    int pawsOnDisk() const {
        // The whole file is read anew on each call, so repeated calls can watch for a write to
        // arrive.
        std::ifstream in(Application::profilePath(), std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                              std::istreambuf_iterator<char>()};
        const auto decoded = platform::Amf3Decoder(&Application::classAliases()).decode(bytes);
        // Each step passes null or an empty value on when it fails, so a failed decode or a
        // missing field ends as -1 and cannot be mistaken for a stored count of 0.
        const auto object = decoded.ok() ? decoded.value.asObject() : nullptr;
        const auto* paws = object ? object->find("total_paws") : nullptr;
        const auto number = paws ? paws->asNumber() : std::nullopt;
        return number ? static_cast<int>(*number) : -1;
    }
    // The offer's get-stuff button, then the rewards screen's Earn Paws row, until the
    // video shows.
    std::shared_ptr<BuyStuffMenu> showPawsVideo(const Offer& offer) {
        // Returns null when the rewards screen or its row is missing, or when the video does not
        // show within 200 frames (3.2 s). Otherwise the caller gets the menu to check it after the
        // video closes.
        tap(*offer.getBuyButton());
        auto menu = rewardsScreen();
        if (!menu) {
            return nullptr;
        }
        runFor(1000); // the screen and its rows come in
        const auto button = earnButton(*menu, "zv_earn_paws");
        if (!button) {
            return nullptr;
        }
        tap(*button);
        return runUntil([&] { return videoShowing(); }, 200) ? menu : nullptr;
    }

    // Null until playToTheOffer reaches the game scene.
    std::shared_ptr<GameScene> scene;
};

// Follows the token count through the round trip: from 1 token the video raises it to 3, and
// continuing brings it back to 1. The starting count is read at the offer, so the checks hold for
// whatever the play left.
TEST_F(RewardedVideoContinueOfferTest, AWatchedVideoEarnsTheTokensAndThePlayContinues) {
    const auto offer = playToTheOffer();
    ASSERT_NE(offer, nullptr) << "no continue offer at the pet's end";
    ASSERT_FALSE(offer->hasContinueButton());
    // The countdown has already run during the offer's entrance. The later check for exactly
    // COUNT_SECONDS therefore proves that opening the rewards screen refills it as well as pausing
    // it.
    EXPECT_LT(offer->getRemainTime(), Offer::COUNT_SECONDS);
    const int paws = Application::total_paws;

    // No frame runs between this tap and the next checks, so the rewards screen must be on the
    // scene and the offer paused by the time the touch returns.
    tap(*offer->getBuyButton());
    const auto menu = rewardsScreen();
    ASSERT_NE(menu, nullptr) << "the real rewards screen";
    EXPECT_GT(indexOnScene(*menu), indexOnScene(*offer)) << "over the stopped play";
    EXPECT_TRUE(offer->getIsPaused());
    EXPECT_FALSE(Application::inPlay);
    runFor(1000);
    EXPECT_DOUBLE_EQ(offer->getRemainTime(), Offer::COUNT_SECONDS) << "the countdown holds";

    const auto earn = earnButton(*menu, "zv_earn_paws");
    ASSERT_NE(earn, nullptr);
    tap(*earn);
    ASSERT_TRUE(runUntil([&] { return videoShowing(); }, 200));
    EXPECT_TRUE(videoOnTop());
    EXPECT_EQ(musicVolume(), 0);
    ASSERT_TRUE(runUntil([&] { return !videoShowing(); }, 400));
    EXPECT_EQ(Application::total_paws, paws + 2);
    EXPECT_TRUE(offer->hasContinueButton()) << "the button turned beneath the rewards screen";
    // Three more seconds would expose a second grant arriving late, or a countdown that moves
    // beneath the rewards screen.
    runFor(3000);
    EXPECT_EQ(Application::total_paws, paws + 2) << "once";
    EXPECT_DOUBLE_EQ(offer->getRemainTime(), Offer::COUNT_SECONDS);
    EXPECT_EQ(rewardsScreen(), menu);

    shell->onKeyDown(platform::KeyCodes::BACK);
    ASSERT_TRUE(runUntil([&] { return menu->parent() == nullptr; }, 120));
    EXPECT_FALSE(offer->getIsPaused());
    EXPECT_EQ(offerOnTop(), offer);
    // runFor(1000) runs 62 whole frames, or 992 ms, so the expected time is worked out from the
    // clock and not from the requested second.
    const std::int64_t backAt = timers.nowMs();
    runFor(1000);
    EXPECT_NEAR(offer->getRemainTime(), Offer::COUNT_SECONDS - (timers.nowMs() - backAt) / 1000.0,
                0.05)
        << "the offer counts again from the full time";

    // The old pet is kept for comparison, since currentPlayer may still be this one until the
    // respawn replaces it.
    const auto deadPet = Game::instance->currentPlayer;
    // The same button now continues the play and spends the two tokens earned.
    tap(*offer->getBuyButton());
    EXPECT_EQ(Application::total_paws, paws);
    const std::int64_t continuedAt = timers.nowMs();
    ASSERT_TRUE(runUntil(
        [&] { return Game::instance->currentPlayer && Game::instance->currentPlayer != deadPet; },
        120))
        << "the pet never came back";
    EXPECT_NEAR(timers.nowMs() - continuedAt, Game::RESPAWN_DELAY_MS, FRAME_MS);
    ASSERT_TRUE(runUntil([] { return Application::inPlay; }, 120));
    EXPECT_NEAR(timers.nowMs() - continuedAt, 1000, 2 * FRAME_MS)
        << "the offer's exit, then the flag half a second later";
    EXPECT_EQ(musicVolume(), 1);
    EXPECT_EQ(offer->parent(), nullptr);
    const double x = Game::instance->currentPlayer->x();
    runFor(500);
    EXPECT_NE(Game::instance->currentPlayer->x(), x) << "the play runs";
    EXPECT_FALSE(postPlay()) << "no tally after a continue";
    // The frames bring the write about; the writer's thread may then take a while on a
    // loaded machine, so the last wait is bounded by wall time, not frames.
    runUntil(
        [&] {
            // Simulated frames take almost no real time, so each check sleeps 1 ms to let the
            // writer's thread work while frames are still running.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return pawsOnDisk() == paws;
        },
        240);
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (pawsOnDisk() != paws && std::chrono::steady_clock::now() < giveUpAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(pawsOnDisk(), paws) << "the spend never reached the profile on disk";
    EXPECT_TRUE(alerts.shown().empty());
}

// The close control, or the back key, which the video on screen takes for itself.
class RewardedVideoClosedEarlyOnTheOffer
    : public RewardedVideoContinueOfferTest,
      public ::testing::WithParamInterface<std::pair<const char*, bool>> {};

// Closing after about two seconds must grant nothing, even five seconds later, and must leave the
// rewards screen open. The parameter's bool picks the back key when true and the close control
// when false.
TEST_P(RewardedVideoClosedEarlyOnTheOffer, GrantsNothingAndTheOfferRunsOutAfterTheRewards) {
    const auto offer = playToTheOffer();
    ASSERT_NE(offer, nullptr) << "no continue offer at the pet's end";
    const int paws = Application::total_paws;
    const auto menu = showPawsVideo(*offer);
    ASSERT_NE(menu, nullptr);
    runFor(2000);
    if (GetParam().second) {
        shell->onKeyDown(platform::KeyCodes::BACK);
    } else {
        tap(*shell->localVideo()->videoScreen()->closeControl());
    }
    EXPECT_FALSE(videoShowing());
    runFor(5000);
    EXPECT_EQ(Application::total_paws, paws);
    EXPECT_FALSE(offer->hasContinueButton());
    EXPECT_EQ(rewardsScreen(), menu) << "only the video closed";
    EXPECT_EQ(menu->getVideoOverlay(), nullptr);
    EXPECT_DOUBLE_EQ(offer->getRemainTime(), Offer::COUNT_SECONDS);

    shell->onKeyDown(platform::KeyCodes::BACK);
    ASSERT_TRUE(runUntil([&] { return menu->parent() == nullptr; }, 120));
    EXPECT_EQ(offerOnTop(), offer);
    const std::int64_t backAt = timers.nowMs();
    // 1000 frames are 16 s of simulated time, so this limit has to stay above COUNT_SECONDS for
    // the offer to run out within it.
    ASSERT_TRUE(runUntil([&] { return postPlay(); }, 1000)) << "the offer never ran out";
    EXPECT_NEAR(timers.nowMs() - backAt, Offer::COUNT_SECONDS * 1000, 2 * FRAME_MS);
    EXPECT_EQ(Application::total_paws, paws);
    EXPECT_TRUE(alerts.shown().empty());
}

// The first member of each pair becomes the test's name suffix, so it must be unique and made of
// characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(Ways, RewardedVideoClosedEarlyOnTheOffer,
                         ::testing::Values(std::pair{"CloseControl", false},
                                           std::pair{"BackKey", true}),
                         [](const auto& param) { return std::string(param.param.first); });

} // namespace
} // namespace game
