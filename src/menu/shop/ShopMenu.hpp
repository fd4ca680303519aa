#pragma once

#include "PanelBackgroundImage.hpp"
#include "display/ImageButton.hpp"
#include "interfaces/IMenuScreen.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/MenuOverlay.hpp"
#include "menu/shop/BuyCannonUpgradesContainer.hpp"
#include "menu/shop/BuyPawsTokenContainer.hpp"
#include "menu/shop/BuyPetsContainer.hpp"
#include "menu/shop/PlayerInventoryInfoContainer.hpp"
#include "menu/widgets/BackControl.hpp"
#include "menu/widgets/CanNotAffordMessage.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace game {

class InstructionsGetStuffMessage;

// The shop: pets, their upgrades and hats, the cannon and the exchange of coins for paw
// tokens, kept in step with the wallet. Its position is the panel's centre; hosts put
// it at the centre of the design stage. Build it with ShopMenu::create().
class ShopMenu : public platform::DisplayObjectContainer, public IMenuScreen {
public:
    static constexpr double PANEL_WIDTH = 790;
    static constexpr double PANEL_HEIGHT = 450;
    static constexpr double SMALL_PANEL_WIDTH = 575;
    static constexpr double SMALL_PANEL_HEIGHT = 340;
    static constexpr double FLASH_ALPHA = 0.8;
    static constexpr double FLASH_DELAY = 0.2;

    static std::shared_ptr<ShopMenu> create(MenuHooksPtr hooks);
    // A new shop as an overlay for the hosts that lay screens over themselves.
    static MenuOverlay makeOverlay(MenuHooksPtr hooks);

    explicit ShopMenu(MenuHooksPtr hooks);

    // What the shop opens that other parts of the game build.
    const MenuHooksPtr menuHooks;
    ~ShopMenu() override;

    void animateIn(Completion onComplete = {}) override;
    void animateOut(Completion onComplete = {}) override;
    void removeFromParent(bool dispose = false) override {
        DisplayObjectContainer::removeFromParent(dispose);
    }
    void dispose() override;

    // Rereads the player's state and sets every area from it.
    void invalidate();
    void showCanNotAffordMessage(const std::string& currencyType);

    void onPetTap(const std::shared_ptr<ShopPetButton>& button);
    void onBuyRocketTap();
    void onBuyMagnetTap();
    void onBuyHatsTap();
    void onChooseHatTap(const std::shared_ptr<ShopPetHatButton>& button);
    void onBuyUpgradesTap();
    void onBuyCannonTap();
    void onBuyPawTap();
    void onBuyCoinsTap();

    // The pet the upgrades and hats panels act on; the cat in every new shop.
    std::string currentPet;
    std::shared_ptr<BuyPawsTokenContainer> buyPawTokenMenu;
    std::shared_ptr<BuyPetsContainer> petsMenu;
    std::shared_ptr<BuyCannonUpgradesContainer> cannonMenu;
    std::shared_ptr<PlayerInventoryInfoContainer> inventoryInfo;
    std::shared_ptr<CanNotAffordMessage> affordBuyMessage;
    // The desktop's way out; the tap asks for a save first.
    std::shared_ptr<BackControl> backButton;
    std::shared_ptr<PanelBackgroundImage> background;
    std::shared_ptr<platform::DisplayObjectContainer> container;
    std::shared_ptr<platform::Image> titleLabel;

private:
    void init();
    void wire();
    void scaleToFit();
    void placeBackControl();
    void invalidatePetButtons();
    void invalidateUpgrades();
    // `level` finds the upgrade's level for a pet, `price` its price by level.
    void buyUpgrade(int* (*level)(const std::string& pet), int* (*price)(int level),
                    const std::string& action);
    // Save, flash, refresh and analytics: the end of every purchase.
    void finishPurchase(const std::string& action);
    void addPurchaseFlash();
    void openRewardsScreen(const std::weak_ptr<InstructionsGetStuffMessage>& hint);
    void onAddedToStage();
    void stopMotions();
    void setPanelSize(double width, double height);
    std::weak_ptr<ShopMenu> weakSelf();

    platform::ListenerToken coinsListener_;
    platform::ListenerToken pawsListener_;
    platform::ListenerToken addedToStageListener_;
};

} // namespace game
