/*
 * Drives the real shell with touches, key presses and timers, going through a table of screens.
 * Each row opens its screen and returns the object to press; the loop then puts a finger on it,
 * deactivates and reactivates the app, and lifts the finger. The player's holdings, the scene and
 * the pause panel are noted before the touch and compared after it. All rows share one shell and
 * the static Application state, so each starts by going home and sets the play count it needs.
 */
#include "ShellFixture.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "menu/MainMenu.hpp"
#include "menu/panels/PauseMenu.hpp"
#include "menu/preplay/GetStuffOffer.hpp"
#include "menu/preplay/PrepareGameScreen.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/rewards/EarnCoinsContainer.hpp"
#include "menu/rewards/StoreOptionLabel.hpp"
#include "menu/shop/PetsUpgradeContainer.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "support/PlayerHoldings.hpp"

#include <functional>
#include <string>

namespace {

using game::Application;
using platform::Point;
using platform::TouchPhase;
using testsupport::PlayerHoldings;

// A finger resting on a button while the app goes to the background and comes back, through
// the real shell: the touch is cancelled, so nothing is bought, earned or left, even when
// the finger is lifted afterwards right where it rested.
class FingerHeldThroughBackgroundWiringTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be checked here
        // before the shell is used.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
        Application::total_coins = 4321;
        Application::tut7 = true; // no shop help in the way
        runFrames(60);
    }

    // Home, as each case begins: a case the fault has sent elsewhere leaves the next one
    // its own start.
    std::shared_ptr<game::MainMenu> home() {
        // Key down and up make one full press. If the main menu is not the current scene
        // afterwards, the result is null and the row fails at its target check.
        shell->onKeyDown(platform::KeyCodes::HOME);
        shell->onKeyUp(platform::KeyCodes::HOME);
        runFrames(60);
        const auto menu = current<game::MainMenuScene>();
        return menu ? menu->mainMenu() : nullptr;
    }
    std::shared_ptr<game::ShopMenu> toShop() {
        if (!toPrePlay()) {
            return nullptr;
        }
        prePlay()->openShop();
        runFrames(120);
        return find<game::ShopMenu>();
    }
    bool toPrePlay() {
        const auto menu = home();
        if (!menu) {
            return false;
        }
        // With 3 plays behind the player, Play opens the pre-play screen; the rows that need a
        // running play set this to 0 instead.
        Application::gamePlays = 3;
        menu->onPlay();
        // The screen alone is not enough: its level select menu has to be there too. The wait is
        // limited, and running out of it gives false.
        if (!runUntil([&] { return prePlay() && prePlay()->levelSelectMenu(); }, 600)) {
            return false;
        }
        runFrames(120);
        return true;
    }
    Point middleOf(const platform::DisplayObject& object) const {
        // Measured in the stage's space, the same one the hit test and the touches use, so nested
        // or scaled parents are accounted for.
        const platform::Rectangle box = object.getBounds(shell->stage().get());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
};

TEST_F(FingerHeldThroughBackgroundWiringTest, NothingHappensToTheButtonUnderTheFinger) {
    struct Case {
        const char* name;
        // Opens the screen and gives the object the finger rests on.
        std::function<std::shared_ptr<platform::DisplayObject>()> open;
    };
    const Case cases[] = {
        {"Play on the main menu",
         [&]() -> std::shared_ptr<platform::DisplayObject> {
             const auto menu = home();
             return menu ? menu->playButton : nullptr;
         }},
        {"Rocketpack UPGRADE in the shop",
         [&]() -> std::shared_ptr<platform::DisplayObject> {
             const auto shop = toShop();
             return shop ? shop->petsMenu->upgrades->buyRocketButton : nullptr;
         }},
        {"a pet for sale in the shop",
         [&]() -> std::shared_ptr<platform::DisplayObject> {
             const auto shop = toShop();
             return shop ? shop->petsMenu->getOption("bunny") : nullptr;
         }},
        {"Earn Coins on the rewards screen",
         [&]() -> std::shared_ptr<platform::DisplayObject> {
             if (!toPrePlay()) {
                 return nullptr;
             }
             // Opens the rewards directly through the pre-play screen's hooks, without a press on
             // any button.
             game::GetStuffOffer::openRewards(*prePlay()->menuHooks, 0, nullptr);
             runFrames(150);
             const auto rewards = find<game::BuyStuffMenu>();
             const auto row = rewards ? findUnder<game::StoreOptionLabel>(*rewards) : nullptr;
             return row ? row->buyButton : nullptr;
         }},
        {"Quit on the pause panel",
         [&]() -> std::shared_ptr<platform::DisplayObject> {
             if (!home()) {
                 return nullptr;
             }
             Application::gamePlays = 0; // Play goes straight to a play
             if (!startPlay()) {
                 return nullptr;
             }
             runFrames(30);
             // A pause can be refused; then there is no panel and the row gives up with null.
             if (!current<game::GameScene>()->onPause()) {
                 return nullptr;
             }
             runFrames(60);
             return game::PauseMenu::showing()->quitButton;
         }},
        {"the play, held to fly",
         [&]() -> std::shared_ptr<platform::DisplayObject> {
             if (!home()) {
                 return nullptr;
             }
             Application::gamePlays = 0;
             if (!startPlay()) {
                 return nullptr;
             }
             runFrames(30);
             // The shared pointer made from the static instance lets the play be compared with
             // what the hit test returns.
             return game::Game::instance ? game::Game::instance->shared_from_this() : nullptr;
         }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const auto target = row.open();
        // A null target ends the whole test here, so the rows after it do not run.
        ASSERT_TRUE(target);
        // The play takes the whole screen: a point clear of the HUD and the cannon.
        const bool play = std::dynamic_pointer_cast<game::Game>(target) != nullptr;
        const Point at = play ? Point{400, 320} : middleOf(*target);
        // Without this check a covered button would pass for the wrong reason, as the finger would
        // never have touched it.
        ASSERT_EQ(shell->stage()->hitTest(at), target) << "the finger rests on it";
        const auto scene = game::MainScene::currentScene();
        // Taken after the screen is open, so that coins or items changed on the way there do not
        // count as a purchase.
        const PlayerHoldings before = PlayerHoldings::now();
        // Null in the rows without a pause panel, which is why the check at the end is
        // conditional.
        const auto pause = game::PauseMenu::showing();

        shell->onTouch({1, TouchPhase::Began, at.x, at.y});
        runFrames(10);
        shell->onDeactivate();
        // Two seconds pass on the timers while the app is inactive, with no frames run in between.
        timers.advance(2000);
        shell->onActivate();
        runFrames(10);
        // Checked before the finger is lifted, since a lift could clear the flag by itself and
        // hide a touch that was kept.
        if (game::Game::instance) {
            EXPECT_FALSE(game::Game::instance->isTapDown) << "the pet flies on a lost touch";
        }
        // Same finger and same point as the press, so a touch that was still held would now
        // complete a tap on the target.
        shell->onTouch({1, TouchPhase::Ended, at.x, at.y});
        // A second or so of frames lets a late reaction to the lift show up before the state is
        // compared.
        runFrames(60);

        EXPECT_EQ(PlayerHoldings::now().differenceFrom(before), "") << "bought or earned";
        EXPECT_EQ(find<game::EarnCoinsContainer>(), nullptr) << "a video was asked for";
        EXPECT_EQ(game::MainScene::currentScene(), scene) << "the screen was left";
        EXPECT_EQ(quits, 0);
        if (pause) {
            EXPECT_EQ(game::PauseMenu::showing(), pause) << "the pause panel was left";
        }
    }
}

} // namespace
