/*
 * Runs a table of cases, one test each, where a case names a screen before a play, a way to leave
 * it and the place the app must then stand. open() goes from a fresh launch to the screen by taps,
 * leave() does the action that ends it, and expectLeftCleanly() of the fixture waits for the
 * destination and checks stage, sound, timers and wallet. The test keeps its own strong pointer to
 * the screen until the end, so the fixture's weak one can still be locked and the screen asked
 * whether it was disposed.
 */
#include "TeardownShellFixture.hpp"

#include "messages/InstructionsMessagePanel.hpp"

#include <string>

// Every screen, panel and overlay around a play, opened in the real shell and left by each
// way that applies to it; each case then checks what every way out must leave behind.
namespace teardown {
namespace {

// A new piece needs a branch in open() and in the second switch of leave(), and one in
// exitButton() if Home is to be pressed with a finger on it.
enum class Piece {
    MainMenu,
    Settings,
    Planets,
    SubLevels,
    Loading,
    PrePlayShop,
    ShopHelp, // the shop's first-run help over the pre-play shop
    Rewards,
    RewardsRetrying, // a video asked for before the unit has started: it fails, a retry waits
    RewardsLoading,  // a video asked for while it loads
    RewardsPlaying,  // a video on screen
};

enum class Way {
    Exit,   // the piece's own way out
    Back,   // the back key
    Escape, // Escape, which closes the settings panel
    Home,
    HomeUnderFinger, // Home with a finger resting on the piece's own way out
    Away,            // the app to the background and back; the piece stays, then its own exit
    Backdrop,        // a touch on the video overlay's backdrop
};

// `name` becomes part of the gtest name, so it must be unique and hold only letters, digits and
// underscores. `where` is the place after the whole case: for Away it is where the piece's own
// exit leads, as PlanetsAway ends at the sub-levels.
struct MenuCase {
    const char* name;
    Piece piece;
    Way way;
    Where where;
};

class TeardownMenus : public TeardownShellFixture, public ::testing::WithParamInterface<MenuCase> {
protected:
    // Reaches the piece and opens it; gives the piece.
    std::shared_ptr<DisplayObject> open(Piece piece) {
        const bool video = piece == Piece::RewardsLoading || piece == Piece::RewardsPlaying;
        // A load of 4000 ms outlasts the 10 frames (160 ms) run after the tap below, so the video
        // is still loading when the piece is left.
        toMainMenu(piece == Piece::RewardsLoading ? "mediation.local.load_ms = 4000\n" : "");
        if (HasFatalFailure()) {
            return nullptr;
        }
        switch (piece) {
        case Piece::MainMenu:
            return current<game::MainMenuScene>()->mainMenu();
        case Piece::Settings:
            tap(*current<game::MainMenuScene>()->mainMenu()->settingsButton);
            runFrames(45);
            return topOf<game::SettingsMenu>();
        case Piece::Planets:
            toPlanets();
            return planets();
        case Piece::SubLevels:
            toSubLevels();
            return subLevels();
        // Gives the pre-play screen with the sub-levels still up; the loading itself starts in the
        // test, where leave() taps launch.
        case Piece::Loading:
            toSubLevels();
            return prePlay();
        case Piece::PrePlayShop:
        case Piece::ShopHelp:
            // The shop's help shows once, the first time the shop opens.
            Application::tut7 = piece == Piece::PrePlayShop;
            // The flag above has to be set before the shop opens: true gives the bare shop, false
            // brings the help over it.
            toPlanets();
            tap(*prePlay()->shopButton.button);
            runFrames(60);
            if (piece == Piece::ShopHelp) {
                return shownHelp();
            }
            return topOf<game::ShopPopup>();
        case Piece::Rewards:
            toPlanets();
            return openRewardsFromPlanets();
        case Piece::RewardsRetrying:
        case Piece::RewardsLoading:
        case Piece::RewardsPlaying: {
            // Without the unit started the request fails, which is what RewardsRetrying wants; the
            // other two need it running before the tap.
            if (video) {
                startVideoUnit();
            }
            toPlanets();
            const auto menu = openRewardsFromPlanets();
            if (!menu) {
                return nullptr;
            }
            auto overlay = tapEarnCoins(*menu);
            runFrames(10);
            // Waits up to 90 frames, about 1.4 s, for the video to show; if none comes, null makes
            // the test fail as not opened.
            if (piece == Piece::RewardsPlaying && !runUntil([&] { return videoShowing(); }, 90)) {
                return nullptr;
            }
            return overlay;
        }
        }
        return nullptr;
    }

    // The button the piece's own way out is tapped on.
    std::shared_ptr<DisplayObject> exitButton(Piece piece) const {
        // Null for pieces without a listed button. leave() dereferences the result for
        // HomeUnderFinger, so the table may use that way only with the four pieces handled here.
        switch (piece) {
        case Piece::MainMenu:
            return current<game::MainMenuScene>()->mainMenu()->playButton;
        case Piece::Settings:
            return topOf<game::SettingsMenu>()->closeButton;
        case Piece::Planets:
            return planets()->nextButton;
        case Piece::SubLevels:
            return subLevels()->launchButton;
        default:
            return nullptr;
        }
    }

    void leave(Piece piece, Way way) {
        // Ways that act alike on all pieces are done here and return; Away and Exit go on to the
        // piece's own way out below. For Away the test has already sent the app off and back.
        switch (way) {
        case Way::HomeUnderFinger:
            homeUnderFinger(*exitButton(piece));
            return;
        case Way::Back:
            press(KeyCodes::BACK);
            return;
        case Way::Escape:
            press(KeyCodes::ESCAPE);
            return;
        case Way::Home:
            press(KeyCodes::HOME);
            return;
        case Way::Backdrop:
            tapAt(60, 300);
            return;
        case Way::Away:
        case Way::Exit:
            break;
        }
        switch (piece) {
        case Piece::MainMenu:
            tap(*current<game::MainMenuScene>()->mainMenu()->playButton);
            return;
        case Piece::Settings:
            tap(*topOf<game::SettingsMenu>()->closeButton);
            return;
        case Piece::Planets:
            tap(*planets()->nextButton);
            return;
        case Piece::SubLevels:
        case Piece::Loading:
            tap(*subLevels()->launchButton);
            return;
        case Piece::ShopHelp:
            tap(*shownHelp()->getMessagePanel()->getCloseButton());
            return;
        // These have Back as their own way out. From a retrying or loading video one Back drops
        // overlay and rewards screen together, to the planets, while a touch on the backdrop
        // closes the overlay alone.
        case Piece::PrePlayShop:
        case Piece::Rewards:
        case Piece::RewardsRetrying:
        case Piece::RewardsLoading:
            press(KeyCodes::BACK);
            return;
        case Piece::RewardsPlaying:
            shell->localVideo()->closeVideo();
            return;
        }
    }
};

TEST_P(TeardownMenus, LeavesNothingBehind) {
    const MenuCase& c = GetParam();
    const std::shared_ptr<DisplayObject> piece = open(c.piece);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(piece, nullptr) << "the piece did not open";
    ASSERT_TRUE(piece->isOnStage() || c.piece == Piece::Loading);
    // Read only now, because toMainMenu() sets the coins and paws; from here on the case must not
    // change them.
    const Wallet before = wallet();
    const std::weak_ptr<DisplayObject> weak = piece;
    if (c.way == Way::Away) {
        leaveAndComeBack();
        EXPECT_TRUE(piece->isOnStage() && !piece->isDisposed()) << "still up after coming back";
        expectSoundAsShown();
        leave(c.piece, Way::Exit);
    } else if (c.piece == Piece::Loading) {
        // Launch, then the other way at once: during the loading.
        leave(c.piece, Way::Exit);
        // No frame runs between the launch tap and the second action, so it meets the loading at
        // its very start. That is why LoadingByBack expects the main menu, where Back on the
        // sub-levels expects the planets.
        if (c.way != Way::Exit) {
            leave(c.piece, c.way);
        }
    } else {
        leave(c.piece, c.way);
    }
    expectLeftCleanly(weak, c.where, before);
}

// Away rows expect the same place as the piece's Exit, or Back where that is its exit, since the
// app first returns to the piece. Rows with Home in their way all end at the main menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, TeardownMenus,
    ::testing::Values(
        MenuCase{"MainMenuByPlay", Piece::MainMenu, Way::Exit, Where::Planets},
        MenuCase{"MainMenuByBack", Piece::MainMenu, Way::Back, Where::Quit},
        MenuCase{"MainMenuByHome", Piece::MainMenu, Way::Home, Where::MainMenu},
        MenuCase{"MainMenuAway", Piece::MainMenu, Way::Away, Where::Planets},
        MenuCase{"MainMenuByHomeOnPlay", Piece::MainMenu, Way::HomeUnderFinger, Where::MainMenu},
        MenuCase{"SettingsByHomeOnClose", Piece::Settings, Way::HomeUnderFinger, Where::MainMenu},
        MenuCase{"PlanetsByHomeOnNext", Piece::Planets, Way::HomeUnderFinger, Where::MainMenu},
        MenuCase{"SubLevelsByHomeOnLaunch", Piece::SubLevels, Way::HomeUnderFinger,
                 Where::MainMenu},
        MenuCase{"SettingsByClose", Piece::Settings, Way::Exit, Where::MainMenu},
        MenuCase{"SettingsByBack", Piece::Settings, Way::Back, Where::MainMenu},
        MenuCase{"SettingsByEscape", Piece::Settings, Way::Escape, Where::MainMenu},
        MenuCase{"SettingsByHome", Piece::Settings, Way::Home, Where::MainMenu},
        MenuCase{"SettingsAway", Piece::Settings, Way::Away, Where::MainMenu},
        MenuCase{"PlanetsByNext", Piece::Planets, Way::Exit, Where::SubLevels},
        MenuCase{"PlanetsByBack", Piece::Planets, Way::Back, Where::MainMenu},
        MenuCase{"PlanetsByHome", Piece::Planets, Way::Home, Where::MainMenu},
        MenuCase{"PlanetsAway", Piece::Planets, Way::Away, Where::SubLevels},
        MenuCase{"SubLevelsByLaunch", Piece::SubLevels, Way::Exit, Where::Play},
        MenuCase{"SubLevelsByBack", Piece::SubLevels, Way::Back, Where::Planets},
        MenuCase{"SubLevelsByHome", Piece::SubLevels, Way::Home, Where::MainMenu},
        MenuCase{"SubLevelsAway", Piece::SubLevels, Way::Away, Where::Play},
        MenuCase{"LoadingToThePlay", Piece::Loading, Way::Exit, Where::Play},
        MenuCase{"LoadingByBack", Piece::Loading, Way::Back, Where::MainMenu},
        MenuCase{"LoadingByHome", Piece::Loading, Way::Home, Where::MainMenu},
        MenuCase{"PrePlayShopByBack", Piece::PrePlayShop, Way::Back, Where::Planets},
        MenuCase{"PrePlayShopByHome", Piece::PrePlayShop, Way::Home, Where::MainMenu},
        MenuCase{"PrePlayShopAway", Piece::PrePlayShop, Way::Away, Where::Planets},
        MenuCase{"ShopHelpByClose", Piece::ShopHelp, Way::Exit, Where::PrePlayShop},
        MenuCase{"ShopHelpByBack", Piece::ShopHelp, Way::Back, Where::PrePlayShop},
        MenuCase{"ShopHelpByHome", Piece::ShopHelp, Way::Home, Where::MainMenu},
        MenuCase{"ShopHelpAway", Piece::ShopHelp, Way::Away, Where::PrePlayShop},
        MenuCase{"RewardsByBack", Piece::Rewards, Way::Back, Where::Planets},
        MenuCase{"RewardsByHome", Piece::Rewards, Way::Home, Where::MainMenu},
        MenuCase{"RewardsAway", Piece::Rewards, Way::Away, Where::Planets},
        MenuCase{"RetryingVideoByBack", Piece::RewardsRetrying, Way::Back, Where::Planets},
        MenuCase{"RetryingVideoByHome", Piece::RewardsRetrying, Way::Home, Where::MainMenu},
        MenuCase{"RetryingVideoByBackdrop", Piece::RewardsRetrying, Way::Backdrop, Where::Rewards},
        MenuCase{"RetryingVideoAway", Piece::RewardsRetrying, Way::Away, Where::Planets},
        MenuCase{"LoadingVideoByBack", Piece::RewardsLoading, Way::Back, Where::Planets},
        MenuCase{"LoadingVideoByHome", Piece::RewardsLoading, Way::Home, Where::MainMenu},
        MenuCase{"PlayingVideoByClose", Piece::RewardsPlaying, Way::Exit, Where::Rewards},
        MenuCase{"PlayingVideoByBack", Piece::RewardsPlaying, Way::Back, Where::Rewards},
        MenuCase{"PlayingVideoAway", Piece::RewardsPlaying, Way::Away, Where::Rewards}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace teardown
