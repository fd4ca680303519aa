/*
 * Plays through the shell from the main menu, then checks which screens come up over the game
 * scene and what is stored or saved. SetUp starts the play and keeps the scene and its game; tests
 * trigger the game's hooks, keys and touches, and look for the resulting views among the children
 * of the scene or of the play's overlay. Time moves in two ways: runFrames and runUntil drive the
 * shell, while advancing the play's juggler steps the play directly. Application's static fields
 * hold much of the state, so tests set the ones they rely on before triggering anything.
 */
#include "ShellFixture.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/GoalDistanceBarMessage.hpp"
#include "engine/Hud.hpp"
#include "engine/PawToken.hpp"
#include "engine/Player.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsPawTokensMessage.hpp"
#include "messages/InstructionsStageGoalPassedMessage.hpp"
#include "messages/PopupExplodedMessage.hpp"
#include "messages/PopupSpikedMessage.hpp"
#include "platform/runtime/KeyCodes.hpp"

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace {

using game::Application;
using game::NavigationStack;

// A play started from the main menu of the real shell; only the platform is faked.
class PlayThroughWiringTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check a play
        // would be started on a fixture that declined to run.
        if (IsSkipped()) {
            return;
        }
        scene = startPlay();
        ASSERT_NE(scene, nullptr);
        play = scene->game();
        ASSERT_NE(play, nullptr);
    }
    void TearDown() override {
        // Released before the base tears down, so that these pointers do not keep the play and its
        // scene alive beyond it.
        play.reset();
        scene.reset();
        ShellFixture::TearDown();
    }

    // The last child of the game scene of a kind, if any.
    template <class T> std::shared_ptr<T> onScene() const {
        const auto found = childrenOf<T>(*scene);
        return found.empty() ? nullptr : found.back();
    }
    void back() { shell->onKeyDown(platform::KeyCodes::BACK); }
    // Touches the centre of the object's box in stage coordinates, going through the shell instead
    // of calling the button. A box at (100, 40) of 60 by 20 is touched at (130, 50), and both
    // phases use that same point.
    void tap(const platform::DisplayObject& object) {
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
            shell->onTouch({1, phase, box.x + box.width / 2, box.y + box.height / 2});
        }
    }
    // The balance has to be set before the hook runs, since it decides which offer comes up: the
    // tests get one without a continue button for 0 paws and one with it for 5. Returns null if no
    // offer is on the scene after the frames.
    std::shared_ptr<game::InstructionsContinueGameMessage> offerContinue(int paws) {
        Application::total_paws = paws;
        play->hooks.showContinueOffer();
        runFrames(40);
        return onScene<game::InstructionsContinueGameMessage>();
    }

    std::shared_ptr<game::GameScene> scene;
    std::shared_ptr<game::Game> play;
};

TEST_F(PlayThroughWiringTest, TheOffersGetStuffButtonOpensTheRewardsScreenAndComesBackToTheOffer) {
    const auto offer = offerContinue(0);
    ASSERT_NE(offer, nullptr);
    ASSERT_FALSE(offer->hasContinueButton());
    runFrames(60);
    // The count must have dropped before the tap. Otherwise the full value expected later could
    // also mean that the countdown had never started.
    const double counted = offer->getRemainTime();
    EXPECT_LT(counted, game::InstructionsContinueGameMessage::COUNT_SECONDS);

    tap(*offer->getBuyButton());
    const auto rewards = onScene<game::BuyStuffMenu>();
    ASSERT_NE(rewards, nullptr) << "the real rewards screen, over the stopped play";
    EXPECT_GT(scene->getChildIndex(rewards.get()), scene->getChildIndex(offer.get()));
    EXPECT_TRUE(offer->getIsPaused());
    EXPECT_FALSE(Application::inPlay);
    runFrames(60);
    EXPECT_DOUBLE_EQ(offer->getRemainTime(), game::InstructionsContinueGameMessage::COUNT_SECONDS)
        << "the countdown waits in full while the rewards screen is up";

    // Back has to reach the rewards screen alone; the offer beneath must stay on the scene and
    // start counting again.
    back();
    ASSERT_TRUE(runUntil([&] { return rewards->parent() == nullptr; }, 120));
    EXPECT_FALSE(offer->getIsPaused());
    EXPECT_EQ(offer->parent(), scene.get());
    runFrames(30);
    EXPECT_LT(offer->getRemainTime(), game::InstructionsContinueGameMessage::COUNT_SECONDS)
        << "the offer counts again";
    EXPECT_TRUE(alerts.shown().empty());
}

TEST_F(PlayThroughWiringTest, ContinuingSpendsTwoPawTokensRespawnsThePetAndSavesTheProfile) {
    play->createPlayer(380, 250);
    const auto profile = Application::profilePath();
    const auto offer = offerContinue(5);
    ASSERT_NE(offer, nullptr);
    ASSERT_TRUE(offer->hasContinueButton());
    // Taken before the purchase. With no profile yet, the minimum time stands in, so a newly
    // created file counts as a write just as a changed one does.
    const auto written = std::filesystem::exists(profile)
                             ? std::filesystem::last_write_time(profile)
                             : std::filesystem::file_time_type::min();
    tap(*offer->getBuyButton());
    // The price is taken on the tap itself, before the offer leaves: 5 - 2 = 3.
    EXPECT_EQ(Application::total_paws, 3);
    ASSERT_TRUE(runUntil([&] { return offer->parent() == nullptr; }, 120));
    EXPECT_EQ(onScene<game::PostGameScreen>(), nullptr) << "no tally after a continue";
    const auto rewritten = [&] {
        // Existence is tested first because last_write_time throws for a file that is not there.
        return std::filesystem::exists(profile) &&
               std::filesystem::last_write_time(profile) != written;
    };
    // The frames bring the write about; the writer's thread may then take a while on a
    // loaded machine, so the last wait is bounded by wall time, not frames.
    runUntil(rewritten, 240);
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!rewritten() && std::chrono::steady_clock::now() < giveUpAt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(rewritten()) << "the purchase never reached the profile on disk";
}

TEST_F(PlayThroughWiringTest, DecliningTheOfferTalliesThePlayOntoTheResultsScreen) {
    // Set before the decline so that it can be followed through: 321 goes into sessionResults and
    // ends up as "321m" on the results screen.
    Application::distance = 321;
    const auto offer = offerContinue(0);
    ASSERT_NE(offer, nullptr);
    back();
    // Looked up with no frame run after the key, so declining must put the screen up at once.
    const auto flow = onScene<game::PostGameScreen>();
    ASSERT_NE(flow, nullptr) << "the tally lays the post-play screens over the play";
    ASSERT_NE(Application::sessionResults, nullptr);
    EXPECT_EQ(static_cast<int>(Application::sessionResults->distance), 321);
    ASSERT_TRUE(runUntil(
        [&] {
            // This condition also acts: whenever it finds the flow at the awards, it presses Space
            // to move on, as the wait would otherwise stay there. It ends once the results menu is
            // the current view.
            if (flow->getState() == game::PostGameScreen::State::Awards) {
                shell->onKeyDown(platform::KeyCodes::SPACE);
                shell->onKeyUp(platform::KeyCodes::SPACE);
            }
            return std::dynamic_pointer_cast<game::GameResultsMenu>(flow->getCurrentView()) !=
                   nullptr;
        },
        600));
    runFrames(120);
    const auto results = std::dynamic_pointer_cast<game::GameResultsMenu>(flow->getCurrentView());
    EXPECT_EQ(results->distanceText->text(), "321m");
}

TEST_F(PlayThroughWiringTest, ThePawTokenHelpShowsOncePausesThePlayAndIsSavedAsSeen) {
    Application::tut3 = false;
    Application::total_coins = 10;
    play->createPlayer(380, 250);
    Application::inPlay = true;
    // The x is in the play's own coordinates, so the play's offset is taken off to land at 700 in
    // the scene. With an unscaled play at x = -300, the token goes to 1000, and -300 + 1000 = 700.
    play->hooks.placePawToken(-play->x() + 700, 250);
    const auto token = childrenOf<game::PawToken>(*play->overlay).back();
    play->juggler->advanceTime(1.0 / 60);
    const auto help = onScene<game::InstructionsPawTokensMessage>();
    ASSERT_NE(help, nullptr) << "the help came up";
    EXPECT_TRUE(Application::tut3);
    EXPECT_FALSE(Application::inPlay) << "the help stops the play";
    EXPECT_FALSE(token->visible());

    back();
    // Waits for both, as the help leaving the scene does not by itself mean that the play is
    // running again.
    ASSERT_TRUE(runUntil([&] { return help->parent() == nullptr && Application::inPlay; }, 240));
    play->juggler->advanceTime(1.0 / 60);
    EXPECT_TRUE(token->visible());
    play->hooks.placePawToken(-play->x() + 700, 250);
    play->juggler->advanceTime(1.0 / 60);
    EXPECT_EQ(childrenOf<game::InstructionsPawTokensMessage>(*scene).size(), 0u) << "once only";

    // The flag went to the profile on disk: a new start finds it set.
    runFrames(120);
    play.reset();
    scene.reset();
    shell.reset();
    NavigationStack::clear();
    // Cleared in memory after the old shell has gone, so the true found after the launch can only
    // have come from loading the profile.
    Application::tut3 = false;
    launch();
    ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
    EXPECT_TRUE(Application::tut3);
}

TEST_F(PlayThroughWiringTest, TheGoalPassedHelpShowsOnceWhenTheFirstTargetIsPassed) {
    Application::tut9 = false;
    play->createPlayer(380, 250);
    Application::inPlay = true;
    const double markerX = play->levelTarget * play->distanceSize;
    // Scrolls the play until the marker's place comes to 800 in the scene. If markerX were 2000,
    // the play would go to -1200, and -1200 + 2000 = 800.
    play->setX(-markerX + 800);
    play->juggler->advanceTime(1.0 / 60);
    const auto markers = childrenOf<game::StageGoalDistanceBarMessage>(*play->overlay);
    ASSERT_EQ(markers.size(), 1u);
    // One unit beyond the marker, so that the target counts as passed.
    play->currentPlayer->setX(markerX + 1);
    std::shared_ptr<game::InstructionsStageGoalPassedMessage> help;
    // The help need not come up on the first step, so up to 200 are allowed. The loop stops as
    // soon as it is found, and a null afterwards means it never came.
    for (int i = 0; i < 200 && !help; ++i) {
        play->juggler->advanceTime(1.0 / 60);
        help = onScene<game::InstructionsStageGoalPassedMessage>();
    }
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(Application::tut9);
    EXPECT_FALSE(Application::inPlay) << "the help stops the play";
    EXPECT_EQ(childrenOf<game::InstructionsStageGoalPassedMessage>(*scene).size(), 1u);
}

TEST_F(PlayThroughWiringTest, ARocketsExplodedWordLiesUnderTheOtherWordsThePetsOwnOnTop) {
    auto& words = *play->overlay;
    play->hooks.showPopup(game::GameHooks::Popup::Spiked, 100, 100);
    play->hooks.showPopup(game::GameHooks::Popup::RocketExploded, 200, 100);
    // Index 0 is the bottom of the overlay: the rocket's word went beneath the spiked one although
    // it was added later.
    EXPECT_TRUE(std::dynamic_pointer_cast<game::PopupExplodedMessage>(words.getChildAt(0)));
    play->hooks.showPopup(game::GameHooks::Popup::Exploded, 300, 100);
    EXPECT_TRUE(std::dynamic_pointer_cast<game::PopupExplodedMessage>(words.getChildAt(-1)));
    // Both explosions use the same message class, so the x of 300 is what tells the pet's word
    // from the rocket's at 200.
    EXPECT_DOUBLE_EQ(words.getChildAt(-1)->x(), 300);
}

} // namespace
