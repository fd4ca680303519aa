/*
 * Keeps the frame around the two pre-play menus and swaps one for the other, so that no more than
 * one is held at a time. Next in the planet selection calls showSubLevelMenu, which puts a step
 * back to showLevelMenu on the navigation stack; Launch in the sub-level selection calls onLaunch,
 * which drops that step and runs the start callback. The wallet follows the coin and paw token
 * events, whichever menu shows. The owner has to set the start callback and call one of the show
 * methods, since build adds no menu.
 */
#include "menu/preplay/PrepareGameScreen.hpp"

#include "Application.hpp"
#include "display/DefaultButton.hpp"
#include "display/HitAreaFit.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "interfaces/IGameScene.hpp"
#include "menu/preplay/LevelSelectInventoryLabel.hpp"
#include "menu/preplay/PrepareGameLevelSelectMenu.hpp"
#include "menu/preplay/PrepareGameSubLevelSelectMenu.hpp"
#include "menu/widgets/BackControl.hpp"
#include "platform/display/Quad.hpp"
#include "scenes/FrozenSceneOverlay.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"

#include <algorithm>

namespace game {

std::shared_ptr<PrepareGameScreen> PrepareGameScreen::create(MenuHooksPtr hooks) {
    auto screen = std::make_shared<PrepareGameScreen>(Token{}, std::move(hooks));
    screen->build();
    return screen;
}

PrepareGameScreen::PrepareGameScreen(Token, MenuHooksPtr hooks) : menuHooks(std::move(hooks)) {
    requireMenuHooks("PrepareGameScreen", menuHooks);
}

PrepareGameScreen::~PrepareGameScreen() = default;

void PrepareGameScreen::build() {
    const std::weak_ptr<PrepareGameScreen> weak =
        std::static_pointer_cast<PrepareGameScreen>(shared_from_this());
    // Added first, so that everything else is drawn over it.
    addChild(std::make_shared<platform::Quad>(800, 500, 0x000000));

    const platform::Rectangle& bounds = getScreenBounds();
    // The controls shrink on an area narrower than 800 and are not enlarged on a wider one: 600
    // gives 0.75.
    const double scale = std::min(1.0, bounds.width / 800);
    shopButton = menuHooks->makeShopButton();
    auto& button = *shopButton.button;
    // The press feedback returns to the resting scale, so a default button keeps it.
    if (auto* pressable = dynamic_cast<DefaultButton*>(&button)) {
        pressable->setScale(scale);
    } else {
        button.setScale(scale);
    }
    // The attention mark stands out above the button's top edge: the whole of it stays
    // inside the visible area.
    const double overhang = std::max(0.0, -button.getBounds(&button).y * scale);
    // The overhang is measured in the button's own coordinates and then scaled: a mark reaching 12
    // above the edge at scale 0.75 moves the button down by 9. The width is read after scaling.
    button.setPosition(bounds.right() - 10 - button.width(), bounds.y + 10 + overhang);
    // Its tap area reaches past the art: that too stays inside the visible area.
    keepHitAreaInside(button, bounds);
    button.setOnTapped([weak] {
        if (const auto screen = weak.lock()) {
            screen->openShop();
        }
    });
    inventoryLabel = std::make_shared<LevelSelectInventoryLabel>();
    inventoryLabel->setScale(scale);
    // Placed after keepHitAreaInside, which may have moved the button. The overhang is taken off
    // the height so that the label is centred on the button without its mark.
    inventoryLabel->setPosition(
        button.x() - 10, button.y() + (button.height() - overhang - inventoryLabel->height()) / 2);
    addChild(shopButton.button);
    addChild(inventoryLabel);
    backControl = BackControl::create();
    addChild(backControl);
    backControl->placeInCorner(bounds);
    // The listeners below hear only of later changes, so the present amounts are filled in here.
    updateCoins();
    updatePaws();

    coinsListener_ =
        broadcaster().subscribe(ApplicationEvent::COINS_CHANGED, [weak](const ApplicationEvent&) {
            if (const auto screen = weak.lock()) {
                screen->updateCoins();
            }
        });
    pawsListener_ = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED,
                                            [weak](const ApplicationEvent&) {
                                                if (const auto screen = weak.lock()) {
                                                    screen->updatePaws();
                                                }
                                            });
}

void PrepareGameScreen::updateCoins() {
    if (inventoryLabel) {
        inventoryLabel->setCoinsText(std::to_string(Application::total_coins));
    }
}

void PrepareGameScreen::updatePaws() {
    if (inventoryLabel) {
        inventoryLabel->setPawsText(std::to_string(Application::total_paws));
    }
}

// At most one of the two is set, so the order of the tests does not matter. The result is null
// before the first show call and after a launch.
std::shared_ptr<platform::DisplayObject> PrepareGameScreen::currentMenu() const {
    if (levelMenu_) {
        return levelMenu_;
    }
    return subLevelMenu_;
}

void PrepareGameScreen::placeMenu(platform::DisplayObject& menu) const {
    const platform::Rectangle& bounds = getScreenBounds();
    menu.setPosition(bounds.x, bounds.y + MENU_TOP);
}

void PrepareGameScreen::removeCurrentMenu() {
    if (levelMenu_) {
        levelMenu_->removeFromParent(true);
        levelMenu_.reset();
    }
    if (subLevelMenu_) {
        subLevelMenu_->removeFromParent(true);
        subLevelMenu_.reset();
    }
}

void PrepareGameScreen::showLevelMenu() {
    if (levelMenu_ || isDisposed()) {
        return;
    }
    // The planet selection is the first step of this screen, so the entry that led back to it must
    // not stay on the stack.
    backToPlanets_.reset();
    removeCurrentMenu();
    const std::weak_ptr<PrepareGameScreen> weak =
        std::static_pointer_cast<PrepareGameScreen>(shared_from_this());
    // A new menu is built on each visit, so it starts from the player's present state and not from
    // that of the last visit.
    auto menu = PrepareGameLevelSelectMenu::create(menuHooks);
    placeMenu(*menu);
    menu->animateIn();
    menu->setOnNextCallback([weak] {
        if (const auto screen = weak.lock()) {
            screen->showSubLevelMenu();
        }
    });
    levelMenu_ = menu;
    addChild(menu);
}

void PrepareGameScreen::showSubLevelMenu() {
    if (subLevelMenu_ || isDisposed()) {
        return;
    }
    const auto self = std::static_pointer_cast<PrepareGameScreen>(shared_from_this());
    const std::weak_ptr<PrepareGameScreen> weak = self;
    // The entry holds the frame weakly, so a step still on the stack does not keep a closed screen
    // alive. The member holds the entry until another method resets it.
    backToPlanets_ = NavigationStack::push([weak] {
        if (const auto screen = weak.lock()) {
            screen->showLevelMenu();
        }
    });
    // This usually runs inside the tap handler of the level menu's Next button. That handler holds
    // its own pointer to the menu and a copy of the callback, so the menu can be removed here.
    removeCurrentMenu();
    auto menu = PrepareGameSubLevelSelectMenu::create(menuHooks);
    placeMenu(*menu);
    menu->animateIn();
    menu->setLaunchCallback([weak] {
        if (const auto screen = weak.lock()) {
            screen->onLaunch();
        }
    });
    subLevelMenu_ = menu;
    addChild(menu);
}

void PrepareGameScreen::onLaunch() {
    // The start callback may make the owner release this frame, so it is held until the method
    // returns.
    const auto self = shared_from_this();
    if (subLevelMenu_) {
        subLevelMenu_->removeFromParent(true);
        subLevelMenu_.reset();
    }
    // During the loading the back key returns to the main menu, not to the planets.
    backToPlanets_.reset();
    if (startCallback_) {
        // Copied because the callback may lead to dispose, which clears startCallback_ while it
        // would still be running.
        const auto start = startCallback_;
        start();
    }
}

void PrepareGameScreen::openShop() {
    // The shop opens over the current scene, so without one there is nothing to open it on.
    if (isDisposed() || !MainScene::currentScene()) {
        return;
    }
    const MenuOverlay shop = menuHooks->createShopPopup();
    if (!shop) {
        return;
    }
    // The shop goes at once when the back key closes it: it has no exit.
    FrozenSceneOverlay::open(shop.view, shared_from_this(), [shop] { shop.playIn(); });
    // Reached only once the shop has been opened, so the mark stays when no shop could be made.
    // The function may be empty and is tested before the call.
    if (shopButton.hideExclamationPoint) {
        shopButton.hideExclamationPoint();
    }
}

void PrepareGameScreen::dispose() {
    if (isDisposed()) {
        return;
    }
    // The listeners and the back step go first, so no event or back key reaches the frame while
    // its children are being disposed of.
    coinsListener_.reset();
    pawsListener_.reset();
    backToPlanets_.reset();
    startCallback_ = nullptr;
    // Only this reference is dropped; the menu is still a child of the frame and is left to the
    // base class.
    levelMenu_.reset();
    subLevelMenu_.reset();
    DisplayObjectContainer::dispose();
}

} // namespace game
