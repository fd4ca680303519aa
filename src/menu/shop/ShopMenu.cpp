/*
 * Runs the shop screen: it lays out the pet carousel, the cannon, the paw token exchange and the
 * balances, and turns taps into purchases. The state lives in Application; the shop itself keeps
 * just the current pet, and invalidate redraws the panels from both. A purchase checks its limits,
 * pays through Application::buy, changes the state, then saves, flashes, refreshes and reports; a
 * refused payment leads to a message and at times a hint towards the rewards screen. The shop must
 * be made through create, and dispose ends its subscriptions and motions.
 */
#include "menu/shop/ShopMenu.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/SizeMotion.hpp"
#include "animation/motion/XPositionMotion.hpp"
#include "animation/motion/YPositionMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/ApplicationConstants.hpp"
#include "engine/constants/CurrencyType.hpp"
#include "engine/constants/SoundNames.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "global/ToNumber.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/panels/PanelServices.hpp"
#include "menu/widgets/ScreenFlash.hpp"
#include "messages/InstructionsDistanceGoalUnlockHatsMessage.hpp"
#include "messages/InstructionsGetStuffMessage.hpp"
#include "messages/InstructionsShopMessage.hpp"
#include "messages/ShowInstructionsMessage.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "platform/runtime/Log.hpp"
#include "profile/SaturatingAdd.hpp"
#include "scenes/FrozenSceneOverlay.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Tracker.hpp"

#include <algorithm>
#include <exception>
#include <vector>

namespace game {

namespace {

// Rocket and magnet levels stop here, so three steps can be bought for each, from 0 to 3.
constexpr int MAX_UPGRADE_LEVEL = 3;

std::shared_ptr<platform::DisplayObjectContainer> currentSceneContainer() {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(MainScene::currentScene());
}

// Every display object below `root`, `root` first.
void collect(const std::shared_ptr<platform::DisplayObject>& root,
             std::vector<std::shared_ptr<platform::DisplayObject>>& out) {
    // The list holds shared pointers, so the objects in it outlive whatever the caller does to the
    // tree while going through it.
    out.push_back(root);
    if (auto group = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(root)) {
        for (const auto& child : group->children()) {
            collect(child, out);
        }
    }
}

// A pointer and not a value, so that buyUpgrade can raise the level in place.
int* rocketLevel(const std::string& pet) {
    return Application::petMembers(pet).rocketFuel;
}

int* magnetLevel(const std::string& pet) {
    return Application::petMembers(pet).coinMagnet;
}

// A pet without such a level is shown as being at level 0.
int levelOf(const int* level) {
    return level ? *level : 0;
}

// Takes only the end position, so the caller first moves the object to where the slide should
// begin, as animateIn does. The easing is passed in because the exchange panel and the two larger
// areas arrive differently.
std::shared_ptr<IMotion> slideIn(const std::shared_ptr<platform::DisplayObject>& object,
                                 bool horizontal, double to, double delay, double duration,
                                 const IEase& ease, bool elastic) {
    std::shared_ptr<DisplayPropertyMotion> motion;
    if (horizontal) {
        auto x = std::make_shared<XPositionMotion>();
        x->setParameters(to);
        motion = x;
    } else {
        auto y = std::make_shared<YPositionMotion>();
        y->setParameters(to);
        motion = y;
    }
    motion->setDisplayObject(object);
    motion->setStartDelay(delay);
    motion->setDuration(duration);
    motion->setEaseEquation(ease);
    if (elastic) {
        motion->setEaseParams(0, 800);
    }
    motion->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(object));
    return motion;
}

// Fades towards full opacity; the caller sets the alpha to 0 beforehand, otherwise there is
// nothing to see.
std::shared_ptr<IMotion> fadeIn(const std::shared_ptr<platform::DisplayObject>& object,
                                double delay, double duration) {
    auto motion = std::make_shared<AlphaMotion>();
    motion->setDisplayObject(object);
    motion->setParameters(1);
    motion->setStartDelay(delay);
    motion->setDuration(duration);
    motion->setEaseEquation(Quadratic::easeOut);
    return motion;
}

} // namespace

// Construction and init are separate steps because init calls weakSelf, and shared_from_this
// throws until a shared pointer owns the shop.
std::shared_ptr<ShopMenu> ShopMenu::create(MenuHooksPtr hooks) {
    auto shop = std::make_shared<ShopMenu>(std::move(hooks));
    shop->init();
    return shop;
}

MenuOverlay ShopMenu::makeOverlay(MenuHooksPtr hooks) {
    return MenuOverlay::forScreen(create(std::move(hooks)));
}

ShopMenu::ShopMenu(MenuHooksPtr hooks)
    : menuHooks(std::move(hooks)), buyPawTokenMenu(std::make_shared<BuyPawsTokenContainer>()),
      petsMenu(std::make_shared<BuyPetsContainer>()),
      cannonMenu(std::make_shared<BuyCannonUpgradesContainer>()),
      inventoryInfo(std::make_shared<PlayerInventoryInfoContainer>()),
      affordBuyMessage(std::make_shared<CanNotAffordMessage>()), backButton(BackControl::create()),
      background(std::make_shared<PanelBackgroundImage>()),
      container(std::make_shared<platform::DisplayObjectContainer>()),
      titleLabel(std::make_shared<platform::Image>(getTexture("shopTitleLabel"))) {
    // The member is checked and not the parameter, which has already been moved from.
    requireMenuHooks("ShopMenu", menuHooks);
}

ShopMenu::~ShopMenu() = default;

// Callbacks held by the shop's own children and motions take this weak pointer. A shared one would
// close a circle of owners, and the shop would never be freed.
std::weak_ptr<ShopMenu> ShopMenu::weakSelf() {
    return std::static_pointer_cast<ShopMenu>(shared_from_this());
}

// Runs once, from create. The order matters towards the end: the scale must be set before the back
// control is placed, and currentPet before the first invalidate, which looks up levels and prices
// by it.
void ShopMenu::init() {
    setPanelSize(PANEL_WIDTH, PANEL_HEIGHT);
    affordBuyMessage->setMessageText("Not Enough Coins!");
    titleLabel->setTouchable(false);
    titleLabel->setPosition(20, 12);
    buyPawTokenMenu->setPosition(225, 12);
    // Low and far enough right that the add-coins button's tap area stays inside the
    // shop and clear of the pet carousel's.
    inventoryInfo->setPosition(678, 24);
    petsMenu->setPosition(PANEL_WIDTH / 2, 78);
    cannonMenu->setPosition(40, 345);
    // Added first so that the panel is drawn behind everything else.
    container->addChild(background);
    container->addChild(backButton);
    container->addChild(titleLabel);
    container->addChild(buyPawTokenMenu);
    container->addChild(inventoryInfo);
    container->addChild(petsMenu);
    container->addChild(cannonMenu);
    addChild(container);

    // A video is fetched ahead so that the rewards screen can show one soon.
    if (const auto videos = PanelServices::mediation) {
        // The fetch is only a preparation, so a failure is logged and the shop opens all the same.
        try {
            if (videos->isSupported()) {
                videos->fetch("");
            }
        } catch (const std::exception& error) {
            platform::logLine(std::string("shop: rewarded video fetch failed: ") + error.what());
        } catch (...) {
            platform::logLine("shop: rewarded video fetch failed");
        }
    }
    Tracker::sendPage("shop");
    setPivot(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);
    scaleToFit();
    placeBackControl();
    // The first owned pet is selected, or the cat while the list is empty, so there is always a
    // name to look up.
    currentPet = Application::yourPetsArray.empty() ? "cat" : Application::yourPetsArray.front();
    invalidate();
    wire();
}

void ShopMenu::scaleToFit() {
    const platform::Rectangle& bounds = getScreenBounds();
    // Shrinks to fit but does not enlarge beyond 1. The 10 units leave a margin of 5 on each side:
    // a panel 800 wide in a visible width of 730 gets (730 - 10) / 800 = 0.9, unless the height
    // asks for less.
    const double scale =
        std::min({1.0, (bounds.width - 10) / PANEL_WIDTH, (bounds.height - 10) / PANEL_HEIGHT});
    setScale(scale);
}

void ShopMenu::placeBackControl() {
    // Both hosts put the shop's pivot on the stage's centre; the control goes in the corner
    // of the visible area, however the shop is scaled.
    const platform::Rectangle& bounds = getScreenBounds();
    const double scale = scaleX();
    // Turns the visible left edge into the shop's own units by measuring from the stage's centre,
    // undoing the scale and adding the pivot. With a half screen of 400, a visible edge at -40,
    // scale 0.5 and pivot 300 this is -440 / 0.5 + 300 = -580. The top works the same way.
    const double left = (bounds.x - ApplicationConstants::SCREEN_WIDTH / 2.0) / scale + pivotX();
    const double top = (bounds.y - ApplicationConstants::SCREEN_HEIGHT / 2.0) / scale + pivotY();
    backButton->placeInCorner({left, top, bounds.width / scale, bounds.height / scale}, scale);
}

void ShopMenu::setPanelSize(double width, double height) {
    // The panel stays centred on the shop's pivot whatever its size.
    background->setWidth(width);
    background->setHeight(height);
    // Half of the missing size goes on each side: a background 600 wide in a panel of 800 starts
    // at 100. While animateIn and animateOut change the size, this keeps the middle in place.
    background->setPosition((PANEL_WIDTH - width) / 2, (PANEL_HEIGHT - height) / 2);
}

void ShopMenu::wire() {
    const std::weak_ptr<ShopMenu> weak = weakSelf();
    // Wraps a member function as a callback that does nothing once the shop is gone or disposed,
    // since a button may be held elsewhere and outlive it. The two handlers that receive a button
    // repeat the same check by hand.
    const auto on = [weak](void (ShopMenu::*handler)()) {
        return [weak, handler] {
            if (auto shop = weak.lock(); shop && !shop->isDisposed()) {
                ((*shop).*handler)();
            }
        };
    };
    petsMenu->setOnSelected([weak](const std::shared_ptr<ShopPetButton>& button) {
        if (auto shop = weak.lock(); shop && !shop->isDisposed()) {
            shop->onPetTap(button);
        }
    });
    petsMenu->upgrades->buyRocketButton->setOnTapped(on(&ShopMenu::onBuyRocketTap));
    petsMenu->upgrades->buyMagnetButton->setOnTapped(on(&ShopMenu::onBuyMagnetTap));
    petsMenu->upgrades->hatsButton->setOnTapped(on(&ShopMenu::onBuyHatsTap));
    petsMenu->hats->setOnSelected([weak](const std::shared_ptr<ShopPetHatButton>& button) {
        if (auto shop = weak.lock(); shop && !shop->isDisposed()) {
            shop->onChooseHatTap(button);
        }
    });
    petsMenu->hats->upgradesButton->setOnTapped(on(&ShopMenu::onBuyUpgradesTap));
    cannonMenu->buyButton->setOnTapped(on(&ShopMenu::onBuyCannonTap));
    buyPawTokenMenu->buyButton->setOnTapped(on(&ShopMenu::onBuyPawTap));
    inventoryInfo->addCoinsButton->setOnTapped(on(&ShopMenu::onBuyCoinsTap));
    // Progress is saved before the navigation, which may take the shop down. Nothing of the shop
    // is captured, so the callback does not depend on it.
    backButton->setOnTapped([] {
        Application::saveAll();
        NavigationStack::triggerLast();
    });
    petsMenu->showUpgrades();
    if (const auto selected = petsMenu->getOption(currentPet)) {
        selected->showSelected();
    }
    addedToStageListener_ = subscribe(platform::Event::ADDED_TO_STAGE, [weak](platform::Event&) {
        if (auto shop = weak.lock()) {
            shop->onAddedToStage();
        }
    });
    // Balances can change outside the shop's own purchases, so both currencies trigger a full
    // refresh. It can also run in the middle of a purchase made here, when the payment or the
    // token exchange broadcasts.
    const auto refresh = [weak](const ApplicationEvent&) {
        if (auto shop = weak.lock(); shop && !shop->isDisposed()) {
            shop->invalidate();
        }
    };
    // The subscriptions are kept in members because dispose ends them by resetting these.
    coinsListener_ = broadcaster().subscribe(ApplicationEvent::COINS_CHANGED, refresh);
    pawsListener_ = broadcaster().subscribe(ApplicationEvent::PAW_TOKENS_CHANGED, refresh);
}

void ShopMenu::onAddedToStage() {
    // Without a parent there is no container to show the instructions in, and once tut7 is set
    // they are not asked for.
    if (Application::tut7 || !parent()) {
        return;
    }
    InstructionsShopMessage::showOnce(
        std::static_pointer_cast<platform::DisplayObjectContainer>(parent()->shared_from_this()));
}

// ---- Refresh ----

void ShopMenu::invalidate() {
    // Reads Application and currentPet and changes neither, so it may run at any time and more
    // than once in a purchase. Whoever changes the state does so first and calls this afterwards.
    petsMenu->hats->invalidate(currentPet);
    invalidatePetButtons();
    buyPawTokenMenu->costTxt->setText(std::to_string(Application::pawPrice));
    for (const auto& button : petsMenu->buttons) {
        const std::string& pet = button->name();
        const int magnet = levelOf(magnetLevel(pet));
        const int rocket = levelOf(rocketLevel(pet));
        button->upgrades->magnet->setValue(magnet);
        button->upgrades->rocket->setValue(rocket);
        // Both halves must be at the top: levels 3 and 3 show the message, 3 and 2 do not.
        button->upgrades->maxedOutMessage->setVisible(magnet == MAX_UPGRADE_LEVEL &&
                                                      rocket == MAX_UPGRADE_LEVEL);
    }
    inventoryInfo->setCoinsText(std::to_string(Application::total_coins));
    inventoryInfo->setPawsText(std::to_string(Application::total_paws));
    cannonMenu->invalidate();
    invalidateUpgrades();
}

void ShopMenu::invalidatePetButtons() {
    for (const auto& button : petsMenu->buttons) {
        const std::string& pet = button->name();
        const bool* owned = Application::petMembers(pet).owned;
        // A pet with no ownership flag counts as not owned and is offered for sale.
        if (owned && *owned) {
            button->showUpgrades();
            button->lock->setVisible(false);
        } else {
            button->showCanBuy();
            const int index = button->id;
            // The button's id is the index into the price list. An id outside it shows 0 here, and
            // onPetTap refuses to sell at such an id.
            const int price = index >= 0 && index < static_cast<int>(Application::petPrice.size())
                                  ? Application::petPrice[index]
                                  : 0;
            button->cost->setValueText(toNumber(price));
        }
    }
    // The loop has put each button, the current one included, into its owned or for-sale look, so
    // the selection has to be marked again after it.
    if (const auto selected = petsMenu->getOption(currentPet)) {
        selected->showSelected();
    }
}

void ShopMenu::invalidateUpgrades() {
    const auto& panel = petsMenu->upgrades;
    // One routine serves the rocket and the magnet half, which differ only in the level, the price
    // lookup and the widgets passed in.
    const auto setHalf = [](int level, int* (*priceOf)(int level), UpgradeCostLabel& cost,
                            ImageButton& button, PetUpgradeBarContainer& bar,
                            UpgradeCompleteMessage& complete) {
        if (level < MAX_UPGRADE_LEVEL) {
            // Prices are looked up by the level already held: at level 1 this is the price of the
            // step to 2, the same lookup that buyUpgrade charges by.
            const int* price = priceOf(level);
            cost.setCostText(std::to_string(price ? *price : 0));
            cost.setVisible(true);
            button.setEnabled(true);
        } else {
            // At the top there is no next step to price, so the label goes and the button stops
            // taking taps.
            cost.setVisible(false);
            button.setEnabled(false);
        }
        bar.setValue(level);
        complete.setVisible(level == MAX_UPGRADE_LEVEL);
    };
    setHalf(levelOf(rocketLevel(currentPet)), &Application::rocketPrice, *panel->rocketCost,
            *panel->buyRocketButton, *panel->rocket, *panel->upgradeCompleteRocket);
    setHalf(levelOf(magnetLevel(currentPet)), &Application::magnetPrice, *panel->magnetCost,
            *panel->buyMagnetButton, *panel->magnet, *panel->upgradeCompleteMagnet);
    // The mark stays until the hats are opened for the first time; onBuyHatsTap sets the flag.
    panel->hatsButton->exclamationPoint->setVisible(!Application::tut5);
}

// ---- Purchases ----

void ShopMenu::addPurchaseFlash() {
    // The flash belongs to the scene, so the shop's scale and filter do not touch it. Without a
    // scene the purchase goes through with no flash.
    const auto scene = MainScene::currentScene();
    if (!scene) {
        return;
    }
    auto flash = std::make_shared<ScreenFlash>();
    flash->setAlpha(FLASH_ALPHA);
    scene->addChild(flash);
    flash->animateOut(FLASH_DELAY);
}

// The common end of the upgrade, cannon and paw token purchases. It must come after the state has
// changed, since it writes that state out and draws it.
void ShopMenu::finishPurchase(const std::string& action) {
    Application::saveAll();
    addPurchaseFlash();
    invalidate();
    Tracker::sendEvent("buy", action);
}

void ShopMenu::onPetTap(const std::shared_ptr<ShopPetButton>& button) {
    if (!button) {
        return;
    }
    const std::string pet = button->name();
    // The button's state decides what a tap means: nothing for the selected pet, a change of
    // selection for an owned one, and a purchase for the rest.
    switch (button->getState()) {
    case ShopPetButton::STATE_SELECTED:
        return;
    case ShopPetButton::STATE_OWNED:
        // Set before the refresh, which takes the levels, prices and hats to show from it.
        currentPet = pet;
        invalidate();
        return;
    default:
        break;
    }
    const int index = button->id;
    if (index < 0 || index >= static_cast<int>(Application::petPrice.size())) {
        return;
    }
    // Holds the shop to the end of the method, in case code run by the payment lets go of the last
    // other owner.
    const auto keep = shared_from_this();
    if (!Application::buy(Application::petPrice[index], CurrencyType::COINS)) {
        showCanNotAffordMessage(CurrencyType::COINS);
        return;
    }
    petsMenu->hideCurrent();
    // The flag and the list of owned pets both record the purchase, so both are changed before the
    // save.
    if (bool* owned = Application::petMembers(pet).owned)
        *owned = true;
    GameAudio::playSfxByName(SoundNames::sfx_unlockPet, 1.1);
    Application::yourPetsArray.push_back(pet);
    Application::saveAll();
    addPurchaseFlash();
    // currentPet is not changed by a purchase, so the panels still describe the pet that was
    // selected before.
    invalidate();
    Tracker::sendEvent("buy", "pet_" + pet);
    petsMenu->showUpgrades();
}

// Shared by both upgrades, with the level and price lookups passed as functions. At level 1 it
// charges priceFor(1), raises the level to 2 and reports the action with a 2 at the end, as in
// rocket_fuel_2.
void ShopMenu::buyUpgrade(int* (*levelFor)(const std::string& pet), int* (*priceFor)(int level),
                          const std::string& action) {
    int* level = levelFor(currentPet);
    // These checks come before the payment, so no coins are taken for a level that cannot be
    // raised or has no price.
    if (!level || *level >= MAX_UPGRADE_LEVEL) {
        return;
    }
    const int* price = priceFor(*level);
    if (!price) {
        return;
    }
    const auto keep = shared_from_this();
    if (!Application::buy(*price, CurrencyType::COINS)) {
        showCanNotAffordMessage(CurrencyType::COINS);
        return;
    }
    // The wallet's broadcast may have run a refresh; the level is read again.
    level = levelFor(currentPet);
    *level += 1;
    finishPurchase(action + std::to_string(*level));
}

void ShopMenu::onBuyRocketTap() {
    buyUpgrade(&rocketLevel, &Application::rocketPrice, "rocket_fuel_");
}

void ShopMenu::onBuyMagnetTap() {
    buyUpgrade(&magnetLevel, &Application::magnetPrice, "magnet_");
}

void ShopMenu::onBuyHatsTap() {
    // Set before the save and the refresh, so that the flag is stored and the attention mark
    // disappears at once.
    Application::tut5 = true;
    petsMenu->showHats();
    Application::saveAll();
    invalidate();
}

void ShopMenu::onBuyUpgradesTap() {
    petsMenu->showUpgrades();
    invalidate();
}

void ShopMenu::onChooseHatTap(const std::shared_ptr<ShopPetHatButton>& button) {
    if (!button) {
        return;
    }
    const auto keep = shared_from_this();
    const int type = button->type;
    const auto carouselButton = petsMenu->getOption(currentPet);
    if (button->isOwned) {
        // The whole row is cleared before the tapped hat is marked, which leaves one selected
        // without having to know the previous one.
        for (const auto& item : petsMenu->hats->items) {
            item->setSelected(false);
        }
        // Putting on an owned hat costs nothing, so there is no flash or report, and only the
        // affected buttons are updated in place of a full refresh.
        Application::setPetHatType(currentPet, type);
        button->setSelected(true);
        if (carouselButton) {
            carouselButton->setHatType(type);
        }
        Application::saveAll();
        return;
    }
    if (button->canBuy) {
        // The price depends on both the pet and the hat, and it is paid in paw tokens, unlike the
        // coins of the other purchases.
        const int price = Application::getPetHatCost(currentPet, type);
        if (!Application::buy(price, CurrencyType::PAWS)) {
            showCanNotAffordMessage(CurrencyType::PAWS);
            return;
        }
        // The unlock is recorded by hat type alone, while the hat worn is recorded for the current
        // pet. Buying therefore also puts the hat on.
        Application::setHatUnlocked(type);
        Application::setPetHatType(currentPet, type);
        Application::saveAll();
        addPurchaseFlash();
        if (carouselButton) {
            carouselButton->setHatType(type);
        }
        invalidate();
        Tracker::sendEvent("buy", "hats_" + currentPet + "_" + std::to_string(type));
        return;
    }
    // A hat that is neither owned nor for sale yet gets an explanation in place of a refusal.
    if (parent()) {
        showInstructionsMessage<InstructionsDistanceGoalUnlockHatsMessage>(
            std::static_pointer_cast<platform::DisplayObjectContainer>(
                parent()->shared_from_this()));
    }
}

void ShopMenu::onBuyCannonTap() {
    const int level = Application::cannon;
    // The cannon has a limit of its own, separate from that of the pet upgrades.
    if (level >= BuyCannonUpgradesContainer::MAX_LEVEL) {
        return;
    }
    const int* price = Application::cannonPrice(level);
    if (!price) {
        return;
    }
    const auto keep = shared_from_this();
    if (!Application::buy(*price, CurrencyType::COINS)) {
        showCanNotAffordMessage(CurrencyType::COINS);
        return;
    }
    // Raised first so that the replacement drawing, even one made at once, shows it.
    Application::cannon += 1;
    // The completion may run after the shop has closed, so it holds the cannon area weakly and
    // does nothing if that is gone.
    const std::weak_ptr<BuyCannonUpgradesContainer> cannonArea = cannonMenu;
    cannonMenu->animateOut([cannonArea] {
        if (auto area = cannonArea.lock()) {
            area->refreshCannon();
        }
    });
    // Reports the new level: a purchase made at level 2 is sent as cannon_3.
    finishPurchase("cannon_" + std::to_string(Application::cannon));
}

void ShopMenu::onBuyPawTap() {
    const auto keep = shared_from_this();
    if (!Application::buy(Application::pawPrice, CurrencyType::COINS)) {
        showCanNotAffordMessage(CurrencyType::COINS);
        return;
    }
    buyPawTokenMenu->showBoughtMessage();
    // The total is raised before the broadcast, so that listeners, this shop's refresh among them,
    // read the new number.
    addSaturating(Application::total_paws, 1);
    dispatchBroadcastEvent(ApplicationEvent(ApplicationEvent::PAW_TOKENS_CHANGED));
    finishPurchase("paw_token");
}

void ShopMenu::onBuyCoinsTap() {
    // The empty pointer says that no hint led here, so there is none to close later.
    openRewardsScreen({});
}

// ---- Refusals and the rewards screen ----

void ShopMenu::showCanNotAffordMessage(const std::string& currencyType) {
    // Counted on each refusal, whatever the currency. The short message appears every time, the
    // hint only when this says so.
    const bool hintDue = InstructionsGetStuffMessage::countRefusal();
    affordBuyMessage->setMessageText(currencyType == CurrencyType::PAWS ? "Not Enough Paw Tokens!"
                                                                        : "Not Enough Coins!");
    // The scene is preferred as the place for the message; the shop's parent stands in when there
    // is no scene container.
    auto scene = currentSceneContainer();
    if (!scene && parent()) {
        scene = std::static_pointer_cast<platform::DisplayObjectContainer>(
            parent()->shared_from_this());
    }
    affordBuyMessage->setDisplayContainer(scene);
    affordBuyMessage->animateIn();
    if (!hintDue) {
        return;
    }
    auto hint = std::make_shared<InstructionsGetStuffMessage>();
    const std::weak_ptr<ShopMenu> weak = weakSelf();
    // The hint owns the button that stores this callback, so a shared pointer to the hint would
    // keep it alive for good.
    const std::weak_ptr<InstructionsGetStuffMessage> weakHint = hint;
    hint->buyButton->setOnTapped([weak, weakHint] {
        if (auto shop = weak.lock(); shop && !shop->isDisposed()) {
            shop->openRewardsScreen(weakHint);
        }
    });
    hint->animateIn();
    if (const auto sceneNow = MainScene::currentScene()) {
        sceneNow->addChild(hint);
    } else if (scene) {
        scene->addChild(hint);
    }
    Application::tutGetStuff = true;
}

void ShopMenu::openRewardsScreen(const std::weak_ptr<InstructionsGetStuffMessage>& hint) {
    if (!MainScene::currentScene()) {
        return;
    }
    // The rewards screen comes from the hooks, which may give back an empty overlay; then the shop
    // simply stays as it is.
    const MenuOverlay rewards = menuHooks->createBuyStuffMenu();
    if (!rewards) {
        return;
    }
    // Both callbacks hold their own copy of the overlay, so it lasts as long as they may still
    // have to play it in or out. The overlay's completion is passed on first, and the hint is
    // closed after it.
    FrozenSceneOverlay::open(
        rewards.view, shared_from_this(), [rewards] { rewards.playIn(); },
        [rewards, hint](FrozenSceneOverlay::Done done) {
            rewards.playOut([done, hint] {
                if (done) {
                    done();
                }
                // The hint goes with the rewards screen, so the next back key closes the shop.
                if (auto message = hint.lock();
                    message && !message->isDisposed() && !message->isAnimatingOut()) {
                    message->closeByOwner();
                }
            });
        });
}

// ---- Entrance and exit ----

void ShopMenu::animateIn(Completion onComplete) {
    // Seconds from the group's start: the panel grows until 0.3, brightness falls from 0.2 to 0.6,
    // and the title and balances fade in from 0.3 to 0.6. The exchange slides from 0.6 to 1.1, the
    // carousel from 0.8 to 2.0 and the cannon area from 1.0 to 2.2.
    const auto self = shared_from_this();
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    filter->setBrightness(1);
    setFilter(filter);
    setPanelSize(SMALL_PANEL_WIDTH, SMALL_PANEL_HEIGHT);
    titleLabel->setAlpha(0);
    inventoryInfo->setAlpha(0);
    // The resting places are read before the areas are moved aside and become the targets of the
    // slides, so the areas must be at rest when this is called.
    const double exchangeY = buyPawTokenMenu->y();
    const double carouselX = petsMenu->x();
    const double cannonX = cannonMenu->x();
    buyPawTokenMenu->setY(exchangeY - 80);
    petsMenu->setX(carouselX - 200);
    cannonMenu->setX(cannonX + 200);

    auto group = std::make_shared<GroupMotion>();
    // Ties the group to the shop, which is how animateOut can stop it by object.
    group->setObject(self);

    auto brightness = std::make_shared<NumberMotion>();
    brightness->setParameters(1, 0);
    brightness->setStartDelay(0.2);
    brightness->setDuration(0.4);
    brightness->setEaseEquation(Quadratic::easeOut);
    // Raw, because the motion stores the callback that uses it and would otherwise own itself.
    NumberMotion* brightnessRaw = brightness.get();
    brightness->setOnUpdate(
        [filter, brightnessRaw] { filter->setBrightness(brightnessRaw->getCurrentValue()); });
    const std::weak_ptr<ShopMenu> weak = weakSelf();
    brightness->setOnComplete([weak, filter] {
        // Only the entrance's own filter is removed; if animateOut has set another by then, that
        // one stays.
        if (auto shop = weak.lock(); shop && shop->filter() == filter) {
            shop->setFilter(nullptr);
        }
    });
    group->add(brightness);

    auto size = std::make_shared<NumberMotion>();
    size->setParameters(0, 1);
    size->setDuration(0.3);
    size->setEaseEquation(Quadratic::easeOut);
    NumberMotion* sizeRaw = size.get();
    size->setOnUpdate([weak, sizeRaw] {
        if (auto shop = weak.lock()) {
            const double t = sizeRaw->getCurrentValue();
            // Mixes the two sizes by t: 0 gives the small panel, 0.5 the size halfway and 1 the
            // full panel.
            shop->setPanelSize(SMALL_PANEL_WIDTH + (PANEL_WIDTH - SMALL_PANEL_WIDTH) * t,
                               SMALL_PANEL_HEIGHT + (PANEL_HEIGHT - SMALL_PANEL_HEIGHT) * t);
        }
    });
    group->add(size);
    group->add(fadeIn(titleLabel, 0.3, 0.3));
    group->add(fadeIn(inventoryInfo, 0.3, 0.3));
    group->add(slideIn(buyPawTokenMenu, false, exchangeY, 0.6, 0.5, Back::easeOut, false));
    auto carousel = slideIn(petsMenu, true, carouselX, 0.8, 1.2, Elastic::easeOut, true);
    // The cannon drawing arrives once the carousel has settled, when its area is nearly done
    // sliding.
    carousel->setOnComplete([weak] {
        if (auto shop = weak.lock(); shop && !shop->isDisposed()) {
            shop->cannonMenu->animateIn();
        }
    });
    group->add(carousel);
    group->add(slideIn(cannonMenu, true, cannonX, 1.0, 1.2, Elastic::easeOut, true));
    if (onComplete) {
        group->setOnComplete(std::move(onComplete));
    }
    addMotion(group);
}

void ShopMenu::animateOut(Completion onComplete) {
    setTouchable(false);
    // Stops an entrance still under way, which would otherwise go on setting the panel size
    // against this exit.
    removeMotionObject(this);
    for (const auto& child : container->children()) {
        // Only the empty panel is seen shrinking; the contents keep their size and would stick out
        // of it.
        if (child != background) {
            child->setVisible(false);
        }
    }
    const auto self = shared_from_this();
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    setFilter(filter);
    auto group = std::make_shared<GroupMotion>();
    group->setObject(self);
    auto brightness = std::make_shared<NumberMotion>();
    brightness->setParameters(0, 1);
    brightness->setDuration(0.3);
    brightness->setEaseEquation(Quadratic::easeOut);
    NumberMotion* brightnessRaw = brightness.get();
    brightness->setOnUpdate(
        [filter, brightnessRaw] { filter->setBrightness(brightnessRaw->getCurrentValue()); });
    // Nothing takes this filter off at the end, so the panel stays fully bright until the shop is
    // removed.
    group->add(brightness);
    auto size = std::make_shared<NumberMotion>();
    // Starts from the size the panel has now, which is less than full when the exit cuts the
    // entrance short, so there is no jump.
    const double startWidth = background->width();
    const double startHeight = background->height();
    size->setParameters(0, 1);
    size->setDuration(0.4);
    size->setEaseEquation(Quadratic::easeOut);
    NumberMotion* sizeRaw = size.get();
    const std::weak_ptr<ShopMenu> weak = weakSelf();
    size->setOnUpdate([weak, sizeRaw, startWidth, startHeight] {
        if (auto shop = weak.lock()) {
            const double t = sizeRaw->getCurrentValue();
            shop->setPanelSize(startWidth + (SMALL_PANEL_WIDTH - startWidth) * t,
                               startHeight + (SMALL_PANEL_HEIGHT - startHeight) * t);
        }
    });
    group->add(size);
    if (onComplete) {
        group->setOnComplete(std::move(onComplete));
    }
    addMotion(group);
}

// ---- Disposal ----

void ShopMenu::stopMotions() {
    std::vector<std::shared_ptr<platform::DisplayObject>> objects;
    // The whole list is gathered before any motion is stopped, so the walk does not run over a
    // tree that is changing.
    collect(shared_from_this(), objects);
    // The sub-panel not on show and the hat buttons off the strip still count.
    collect(petsMenu->upgrades, objects);
    collect(petsMenu->hats, objects);
    for (const auto& object : objects) {
        removeMotionObject(object.get());
    }
}

void ShopMenu::dispose() {
    if (isDisposed()) {
        return;
    }
    // A running motion group can be holding the shop, so stopping it might release the last owner
    // in the middle of this method.
    const auto keep = shared_from_this();
    // The subscriptions go first, so that no broadcast can start a refresh on panels being taken
    // down.
    coinsListener_.reset();
    pawsListener_.reset();
    addedToStageListener_.reset();
    stopMotions();
    // The refusal message is shown in the scene or the parent and not below the shop, so neither
    // stopMotions nor the container's own disposal reaches it.
    removeMotionObject(affordBuyMessage.get());
    affordBuyMessage->removeFromParent();
    affordBuyMessage->dispose();
    // Comes last because stopMotions still needs the children to find their motions.
    DisplayObjectContainer::dispose();
}

} // namespace game
