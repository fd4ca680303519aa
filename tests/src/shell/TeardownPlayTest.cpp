/*
 * Brings a real play into each of its states, leaves it by one action and checks what remains.
 * open() reaches a running play through the menus, then forces the state by setting Application's
 * flags and balances and calling the game's hooks or gameOver(), not by playing on. The post-play
 * pieces form a chain of awards, results and shop, so a later one is reached through the earlier
 * ones. leave() does the closing action; before it, the Away cases check that the piece survives
 * the background, under a pause panel where the play is not over.
 */
#include "TeardownShellFixture.hpp"

#include "engine/GameHooks.hpp"
#include "engine/data/GameGoalResultData.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/ObjectivesMenu.hpp"
#include "menu/widgets/ShopButton.hpp"
#include "messages/InstructionsContinueGameMessage.hpp"
#include "messages/InstructionsMessagePanel.hpp"

#include <string>

// Every piece of a play and after it (the pause panel, each help, the continue offer and its
// rewards screen, the award message, the post-play screens), opened in the real shell and
// left by each way that applies to it; each case then checks what every way out must leave
// behind.
namespace teardown {
namespace {

using Instruction = game::GameHooks::Instruction;

// leave() treats a piece it does not list as a help and taps the close button, so a new piece that
// is not a help needs its own branch there.
enum class Piece {
    Play,
    Pause,
    ControlsHelp,
    FuelHelp,
    SwapPetsHelp,
    PawTokensHelp,
    TargetPassedHelp,
    Offer,
    OfferRewards,
    OfferVideo, // a video asked for on the offer's rewards screen, before the unit started
    Award,
    SubQuests,
    Results,
    Shop,
};

// Some ways fit only some pieces, since leave() reaches straight for their buttons: Quit, Restart
// and HomeOnQuit need an open pause panel, Continue the offer, and Retry and HomeOnRetry the
// results.
enum class Way {
    Exit, // the piece's own way out: resume, close, decline, its sequence ending, Next
    Back,
    Home,
    Away, // the app to the background and back; the piece stays, then its own exit
    Quit,
    Restart,
    Continue,
    Retry,
    HomeOnQuit,  // Home with a finger resting on the pause panel's quit
    HomeOnRetry, // Home with a finger resting on the results' retry
};

struct PlayCase {
    const char* name;
    Piece piece;
    Way way;
    Where where;
};

class TeardownPlay : public TeardownShellFixture, public ::testing::WithParamInterface<PlayCase> {
protected:
    // Pieces that stand over a play not yet over: leaving the app brings a pause panel.
    bool heldByAPlay(Piece piece) const {
        // The test uses this to expect one pause panel after coming back. Play and Pause are left
        // out: the play has its own branch there, and the pause piece is itself the panel.
        return isHelp(piece) || piece == Piece::Offer || piece == Piece::OfferRewards;
    }
    bool isHelp(Piece piece) const {
        return piece == Piece::ControlsHelp || piece == Piece::FuelHelp ||
               piece == Piece::SwapPetsHelp || piece == Piece::PawTokensHelp ||
               piece == Piece::TargetPassedHelp;
    }
    void showHelp(game::Game& play, Piece piece) {
        // The first three helps are shown directly. The last two go through hooks of their own,
        // with the help's flag cleared beforehand so that it counts as not yet shown.
        switch (piece) {
        case Piece::ControlsHelp:
            play.hooks.showInstruction(Instruction::Controls);
            return;
        case Piece::FuelHelp:
            play.hooks.showInstruction(Instruction::Fuel);
            return;
        case Piece::SwapPetsHelp:
            play.hooks.showInstruction(Instruction::SwapPets);
            return;
        case Piece::PawTokensHelp:
            Application::tut3 = false;
            // Changes the wallet, which is why the test reads it only after open().
            Application::total_coins = 10;
            play.hooks.showPawTokensInstruction();
            return;
        case Piece::TargetPassedHelp:
            Application::tut9 = false;
            play.hooks.showStageGoalPassedInstruction();
            return;
        default:
            return;
        }
    }
    std::shared_ptr<game::InstructionsContinueGameMessage> offer() const {
        return topOf<game::InstructionsContinueGameMessage>();
    }

    std::shared_ptr<DisplayObject> open(Piece piece) {
        toMainMenu();
        if (HasFatalFailure()) {
            return nullptr;
        }
        const auto scene = toPlay();
        // A scene alone is not enough: the play must also be running, or pausing, helps and
        // gameOver() would be tried on a play that has not begun.
        if (!scene || !Application::inPlay) {
            ADD_FAILURE() << "no running play";
            return nullptr;
        }
        auto& play = *scene->game();
        if (piece == Piece::Play) {
            return scene;
        }
        if (piece == Piece::Pause) {
            tap(*game::Hud::instance->pauseButton);
            runFrames(45);
            return openPausePanels().empty() ? nullptr : openPausePanels().front();
        }
        if (isHelp(piece)) {
            showHelp(play, piece);
            runFrames(40);
            return shownHelp();
        }
        if (piece == Piece::Offer || piece == Piece::OfferRewards || piece == Piece::OfferVideo) {
            Application::planet_2 = true; // a continue is offered
            // With no paws the offer cannot be paid, so tapping its buy button below leads to the
            // rewards screen instead of continuing the play.
            Application::total_paws = 0;
            play.gameOver();
            runFrames(40);
            // A missing offer gives null here too, so the test stops before anything is tapped on
            // it.
            if (!offer() || piece == Piece::Offer) {
                return offer();
            }
            tap(*offer()->getBuyButton());
            runFrames(40);
            const auto rewards = rewardsScreen();
            if (!rewards || piece == Piece::OfferRewards) {
                return rewards;
            }
            // The video unit is not started for this piece, unlike in the menu cases that call
            // startVideoUnit(), so the request is made too early and the overlay stays up waiting.
            auto overlay = tapEarnCoins(*rewards);
            runFrames(10);
            return overlay;
        }
        if (piece == Piece::Award) {
            // A reached goal makes gameOver() show the award message before the post-play screens.
            Application::goalsReachedPets.push_back(
                std::make_shared<game::GameGoalResultData>("cat", 100));
            play.gameOver();
            runFrames(30);
            return topOf<game::DistanceGoalReachedMessage>();
        }
        play.gameOver();
        // With neither offer nor award prepared, the end of the play leads to the awards view; 60
        // frames give it about 1 s.
        if (!runUntil([&] { return isAt(Where::Awards); }, 60)) {
            return nullptr;
        }
        runFrames(60);
        if (piece == Piece::SubQuests) {
            // The view is returned, not the PostGameScreen that holds it: moving on to the results
            // replaces the view and must dispose of it, while one post-play screen stays up.
            return postPlay()->getCurrentView();
        }
        press(KeyCodes::SPACE);
        if (!runUntil([&] { return isAt(Where::Results); }, 120)) {
            return nullptr;
        }
        runFrames(60);
        if (piece == Piece::Results) {
            return postPlay()->getCurrentView();
        }
        Application::tut7 = true; // the shop's help has its own cases over the pre-play shop
        // Opened by a direct call rather than a tap; the flag above must be set first.
        postPlay()->onShop();
        if (!runUntil([&] { return isAt(Where::PostPlayShop); }, 120)) {
            return nullptr;
        }
        runFrames(60);
        return topOf<game::ShopMenu>();
    }

    void leave(Piece piece, Way way) {
        // Away and Exit leave this switch for the piece's own way out; the other ways act and
        // return here.
        switch (way) {
        case Way::Back:
            press(KeyCodes::BACK);
            return;
        case Way::Home:
            press(KeyCodes::HOME);
            return;
        case Way::Quit:
            tap(*openPausePanels().front()->quitButton);
            return;
        case Way::Restart:
            tap(*openPausePanels().front()->restartButton);
            return;
        case Way::Continue:
            // The player is given two paws, and the event announces the new balance to whoever
            // listens. The tap then spends both: 2 - 2 = 0, the balance the test expects.
            Application::total_paws = 2;
            game::dispatchBroadcastEvent(
                game::ApplicationEvent(game::ApplicationEvent::PAW_TOKENS_CHANGED));
            tap(*offer()->getBuyButton());
            return;
        case Way::Retry:
            press(KeyCodes::SPACE);
            return;
        case Way::HomeOnQuit:
            homeUnderFinger(*openPausePanels().front()->quitButton);
            return;
        case Way::HomeOnRetry:
            // The cast gives null unless the results are the current view, so this way belongs to
            // Piece::Results alone.
            homeUnderFinger(
                *std::dynamic_pointer_cast<game::GameResultsMenu>(postPlay()->getCurrentView())
                     ->retryButton);
            return;
        case Way::Away:
        case Way::Exit:
            break;
        }
        switch (piece) {
        // Escape pauses the play rather than ending it; the test therefore does not expect this
        // piece to be gone.
        case Piece::Play:
            press(KeyCodes::ESCAPE);
            return;
        case Piece::Pause:
            tap(*openPausePanels().front()->resumeButton);
            return;
        case Piece::Offer:
        case Piece::OfferRewards:
        case Piece::OfferVideo:
        case Piece::Results:
        case Piece::Shop:
            press(KeyCodes::BACK);
            return;
        // Nothing to press: expectLeftCleanly() waits up to 360 frames (5.76 s) for the awards.
        case Piece::Award:
            return; // its sequence ends by itself
        case Piece::SubQuests:
            press(KeyCodes::SPACE);
            return;
        default:
            tap(*shownHelp()->getMessagePanel()->getCloseButton());
            return;
        }
    }
};

TEST_P(TeardownPlay, LeavesNothingBehind) {
    const PlayCase& c = GetParam();
    const std::shared_ptr<DisplayObject> piece = open(c.piece);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(piece, nullptr) << "the piece did not open";
    ASSERT_TRUE(piece->isOnStage());
    Wallet before = wallet();
    if (c.way == Way::Continue) {
        before.paws = 0; // given two, spent on the continue
    }
    const std::weak_ptr<DisplayObject> weak = piece;
    if (c.way == Way::Away) {
        leaveAndComeBack();
        EXPECT_TRUE(piece->isOnStage() && !piece->isDisposed()) << "still up after coming back";
        expectSoundAsShown();
        // For a play, coming back is already the end of the case: nothing is left by hand, and the
        // empty pointer says that no piece has to be gone.
        if (c.piece == Piece::Play) {
            // Back from the background a play stands under one pause panel.
            EXPECT_EQ(openPausePanels().size(), 1u);
            expectLeftCleanly({}, c.where, before);
            return;
        }
        if (heldByAPlay(c.piece)) {
            // A help or the offer comes back under one pause panel; resuming leaves it up.
            ASSERT_EQ(openPausePanels().size(), 1u) << "one pause panel over the piece";
            // The panel lies over the piece, so it is resumed away first and given 120 frames
            // (1.92 s) to go; only then is the piece's own exit used.
            tap(*openPausePanels().front()->resumeButton);
            ASSERT_TRUE(runUntil([&] { return openPausePanels().empty(); }, 120));
            EXPECT_TRUE(piece->isOnStage() && !piece->isDisposed()) << "still up after resuming";
        }
        leave(c.piece, Way::Exit);
    } else {
        leave(c.piece, c.way);
    }
    // Back on the pause panel, and Escape on a play, leave the play on screen.
    const bool stays = c.piece == Piece::Play || (c.piece == Piece::Pause && c.way == Way::Back);
    // An empty pointer cannot be locked, so expectGone() skips the questions about the piece and
    // still checks the frame clock.
    expectLeftCleanly(stays ? std::weak_ptr<DisplayObject>{} : weak, c.where, before);
}

// Back walks the post-play chain in reverse: shop to results, results to awards, awards to the
// main menu. On the award message Back ends at the same awards as waiting does, and on the pause
// panel it changes nothing. Exit rows named ByBack are pieces whose own way out is Back.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeardownPlay,
    ::testing::Values(
        PlayCase{"PlayByEscape", Piece::Play, Way::Exit, Where::PausedPlay},
        PlayCase{"PlayByBack", Piece::Play, Way::Back, Where::PausedPlay},
        PlayCase{"PlayByHome", Piece::Play, Way::Home, Where::MainMenu},
        PlayCase{"PlayAway", Piece::Play, Way::Away, Where::PausedPlay},
        PlayCase{"PauseByResume", Piece::Pause, Way::Exit, Where::Play},
        PlayCase{"PauseByBack", Piece::Pause, Way::Back, Where::PausedPlay},
        PlayCase{"PauseByHome", Piece::Pause, Way::Home, Where::MainMenu},
        PlayCase{"PauseAway", Piece::Pause, Way::Away, Where::Play},
        PlayCase{"PauseByQuit", Piece::Pause, Way::Quit, Where::MainMenu},
        PlayCase{"PauseByRestart", Piece::Pause, Way::Restart, Where::Play},
        PlayCase{"PauseByHomeOnQuit", Piece::Pause, Way::HomeOnQuit, Where::MainMenu},
        PlayCase{"ControlsHelpByClose", Piece::ControlsHelp, Way::Exit, Where::Play},
        PlayCase{"ControlsHelpByBack", Piece::ControlsHelp, Way::Back, Where::Play},
        PlayCase{"ControlsHelpByHome", Piece::ControlsHelp, Way::Home, Where::MainMenu},
        PlayCase{"ControlsHelpAway", Piece::ControlsHelp, Way::Away, Where::Play},
        PlayCase{"FuelHelpByClose", Piece::FuelHelp, Way::Exit, Where::Play},
        PlayCase{"FuelHelpByBack", Piece::FuelHelp, Way::Back, Where::Play},
        PlayCase{"FuelHelpByHome", Piece::FuelHelp, Way::Home, Where::MainMenu},
        PlayCase{"FuelHelpAway", Piece::FuelHelp, Way::Away, Where::Play},
        PlayCase{"SwapPetsHelpByClose", Piece::SwapPetsHelp, Way::Exit, Where::Play},
        PlayCase{"SwapPetsHelpByHome", Piece::SwapPetsHelp, Way::Home, Where::MainMenu},
        PlayCase{"SwapPetsHelpAway", Piece::SwapPetsHelp, Way::Away, Where::Play},
        PlayCase{"PawTokensHelpByClose", Piece::PawTokensHelp, Way::Exit, Where::Play},
        PlayCase{"PawTokensHelpByHome", Piece::PawTokensHelp, Way::Home, Where::MainMenu},
        PlayCase{"PawTokensHelpAway", Piece::PawTokensHelp, Way::Away, Where::Play},
        PlayCase{"TargetPassedHelpByClose", Piece::TargetPassedHelp, Way::Exit, Where::Play},
        PlayCase{"TargetPassedHelpByHome", Piece::TargetPassedHelp, Way::Home, Where::MainMenu},
        PlayCase{"TargetPassedHelpAway", Piece::TargetPassedHelp, Way::Away, Where::Play},
        PlayCase{"OfferByDecline", Piece::Offer, Way::Exit, Where::Awards},
        PlayCase{"OfferByContinue", Piece::Offer, Way::Continue, Where::Play},
        PlayCase{"OfferByHome", Piece::Offer, Way::Home, Where::MainMenu},
        PlayCase{"OfferAway", Piece::Offer, Way::Away, Where::Awards},
        PlayCase{"OfferRewardsByBack", Piece::OfferRewards, Way::Exit, Where::Offer},
        PlayCase{"OfferRewardsByHome", Piece::OfferRewards, Way::Home, Where::MainMenu},
        PlayCase{"OfferRewardsAway", Piece::OfferRewards, Way::Away, Where::Offer},
        PlayCase{"OfferVideoByBack", Piece::OfferVideo, Way::Exit, Where::Offer},
        PlayCase{"OfferVideoByHome", Piece::OfferVideo, Way::Home, Where::MainMenu},
        PlayCase{"AwardToTheEnd", Piece::Award, Way::Exit, Where::Awards},
        PlayCase{"AwardByBack", Piece::Award, Way::Back, Where::Awards},
        PlayCase{"AwardByHome", Piece::Award, Way::Home, Where::MainMenu},
        PlayCase{"AwardAway", Piece::Award, Way::Away, Where::Awards},
        PlayCase{"SubQuestsByNext", Piece::SubQuests, Way::Exit, Where::Results},
        PlayCase{"SubQuestsByBack", Piece::SubQuests, Way::Back, Where::MainMenu},
        PlayCase{"SubQuestsByHome", Piece::SubQuests, Way::Home, Where::MainMenu},
        PlayCase{"SubQuestsAway", Piece::SubQuests, Way::Away, Where::Results},
        PlayCase{"ResultsByBack", Piece::Results, Way::Back, Where::Awards},
        PlayCase{"ResultsByHome", Piece::Results, Way::Home, Where::MainMenu},
        PlayCase{"ResultsByRetry", Piece::Results, Way::Retry, Where::SubLevels},
        PlayCase{"ResultsAway", Piece::Results, Way::Away, Where::Awards},
        PlayCase{"ResultsByHomeOnRetry", Piece::Results, Way::HomeOnRetry, Where::MainMenu},
        PlayCase{"ShopByBack", Piece::Shop, Way::Back, Where::Results},
        PlayCase{"ShopByHome", Piece::Shop, Way::Home, Where::MainMenu},
        PlayCase{"ShopAway", Piece::Shop, Way::Away, Where::Results}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace teardown
