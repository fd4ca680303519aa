/*
 * Builds the set of makers through which the menus open one another, and the smaller set that a
 * play takes from them. A screen is built when its maker is called, not when the set is. The shop
 * makers reach back to the set through a weak pointer, while the post-play hook holds it strongly
 * and so keeps it alive as long as the hook itself.
 */
#include "wiring/MenuWiring.hpp"

#include "menu/panels/SettingsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "menu/rewards/BuyStuffMenu.hpp"
#include "menu/shop/ShopMenu.hpp"
#include "menu/widgets/ShopButton.hpp"
#include "messages/InstructionsDistanceGoalUnlockSubLevelsMessage.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "messages/InstructionsRateUsMessage.hpp"
#include "popups/ShopPopup.hpp"

#include <memory>
#include <utility>

namespace game {
namespace {

// An instruction message as a menu overlay; it closes through its own navigation entry.
MenuOverlay overlayOf(const std::shared_ptr<InstructionsMessageContainer>& message) {
    MenuOverlay overlay;
    overlay.view = message;
    std::weak_ptr<InstructionsMessageContainer> weak = message;
    // The view above is the overlay's only strong hold on the message, so a callback kept on its
    // own does not keep the message alive.
    overlay.animateIn = [weak] {
        if (auto m = weak.lock()) {
            m->animateIn();
        }
    };
    overlay.animateOut = [weak](std::function<void()> onComplete) {
        // A message already on its way out is left alone, so it is not closed a second time.
        if (auto m = weak.lock(); m && !m->isAnimatingOut()) {
            m->closeByOwner();
        }
        // Called as soon as the close has been asked for, without waiting for the animation, and
        // also when the message is gone, so the caller always goes on.
        if (onComplete) {
            onComplete();
        }
    };
    return overlay;
}

} // namespace

MenuHooksPtr MenuWiring::makeMenuHooks() {
    auto hooks = std::make_shared<MenuHooks>();
    // The shops open the rewards screen through the same set; held weakly, as the set
    // holds the makers.
    const std::weak_ptr<const MenuHooks> self = hooks;
    hooks->createSettingsMenu = [] { return SettingsMenu::makeOverlay(); };
    // The lock gives the set only while someone holds it, so whoever receives the set must keep it
    // for as long as its shops are to open others.
    hooks->createShopPopup = [self] { return ShopPopup::makeOverlay(self.lock()); };
    hooks->createShopMenu = [self] { return ShopMenu::makeOverlay(self.lock()); };
    hooks->createBuyStuffMenu = [] { return BuyStuffMenu::makeOverlay(); };
    hooks->createGetStuffHint = [](std::function<void()> onBuy) {
        auto message = std::make_shared<InstructionsGetStuffMessage>();
        // The action belongs to this one message: each call brings its own, so moving it leaves
        // nothing missing for the next.
        message->buyButton->setOnTapped(std::move(onBuy));
        return overlayOf(message);
    };
    hooks->createUnlockSubLevelsHint = [] {
        return overlayOf(std::make_shared<InstructionsDistanceGoalUnlockSubLevelsMessage>());
    };
    hooks->createRateUsPrompt = [] {
        return overlayOf(std::make_shared<InstructionsRateUsMessage>());
    };
    hooks->createShopButton = [] {
        auto button = std::make_shared<ShopButton>();
        std::weak_ptr<ShopButton> weak = button;
        // Hides the button's exclamation point. The slot already holds the button, so this
        // callback takes it weakly and does nothing once it is gone.
        return ShopButtonSlot{button, [weak] {
                                  if (auto b = weak.lock(); b && b->exclamationPoint) {
                                      b->exclamationPoint->setVisible(false);
                                  }
                              }};
    };
    return hooks;
}

PlayShellHooks MenuWiring::makePlayShellHooks(const MenuHooksPtr& menuHooks) {
    PlayShellHooks hooks;
    hooks.makeRewardsScreen = [] { return BuyStuffMenu::makeOverlay(); };
    hooks.showPostGameScreen = [menuHooks] { PostGameScreen::showInCurrentScene(menuHooks); };
    return hooks;
}

} // namespace game
