#include "menu/shop/PetsUpgradeContainer.hpp"

#include "constants/FontNames.hpp"
#include "global/TextureLookup.hpp"
#include "menu/shop/ShopBrightnessIn.hpp"
#include "menu/shop/ShopText.hpp"
#include "menu/widgets/CaptionPlate.hpp"

#include <algorithm>

namespace game {

namespace {
// 240 rather than 250: the magnet's price then ends clear of the hats button.
constexpr double HALF_WIDTH = 240;
constexpr double TOP = 8;
constexpr double BUTTON_CENTRE_Y = 89;

struct UpgradeHalf {
    std::shared_ptr<ImageButton> button;
    std::shared_ptr<PetUpgradeBarContainer> bar;
    std::shared_ptr<UpgradeCostLabel> cost;
    std::shared_ptr<UpgradeCompleteMessage> complete;
};

// Icon, title and description on top; below them the button with the bar beside it and
// the price above the bar. "FULLY UPGRADED!" takes the price's place once there is
// none, so each half keeps to its own width.
UpgradeHalf buildHalf(platform::DisplayObjectContainer& panel, double left, const char* iconName,
                      const char* title, const char* description) {
    auto icon = std::make_shared<platform::Image>(getTexture(iconName));
    icon->setScale(0.9);
    icon->setPosition(left, TOP);
    icon->setTouchable(false);
    panel.addChild(icon);
    auto titleText = makeShopText(170, 22, title, FontNames::DARORIZU_EFFECTS, 16, 0xFFFFFF);
    titleText->setPosition(left + 62, TOP);
    panel.addChild(titleText);
    auto descriptionText = makeShopText(170, 16, description, FontNames::DARORIZU, 10, 0x000000);
    descriptionText->setPosition(left + 62, TOP + 22);
    panel.addChild(descriptionText);
    CaptionPlate::placeBehind(*descriptionText);

    UpgradeHalf half{std::make_shared<ImageButton>(getTexture("upgradeButton")),
                     std::make_shared<PetUpgradeBarContainer>(),
                     std::make_shared<UpgradeCostLabel>(),
                     std::make_shared<UpgradeCompleteMessage>()};
    half.button->setPosition(left + 55, BUTTON_CENTRE_Y);
    panel.addChild(half.button);
    const double barX = half.button->x() + half.button->width() / 2 + 5;
    half.bar->setPosition(barX, BUTTON_CENTRE_Y - half.bar->height() / 2);
    panel.addChild(half.bar);
    half.cost->setPosition(barX, half.bar->y() - half.cost->height());
    panel.addChild(half.cost);
    // Over the bar, or from its left end when wider, so that it stays clear of the button.
    half.complete->setPosition(barX + std::max(half.bar->width(), half.complete->width()) / 2,
                               half.bar->y() - 2 - half.complete->height() / 2);
    half.complete->setVisible(false);
    panel.addChild(half.complete);
    return half;
}
} // namespace

PetsUpgradeContainer::PetsUpgradeContainer()
    : background(std::make_shared<SubPanelImage>()),
      hatsButton(std::make_shared<ShopHatsButton>()) {
    background->setWidth(PANEL_WIDTH);
    background->setHeight(PANEL_HEIGHT);
    addChild(background);
    const UpgradeHalf rocketHalf =
        buildHalf(*this, 10, "upgradeRocketIcon", "Rocketpack", "Increase the fuel tank");
    const UpgradeHalf magnetHalf = buildHalf(*this, 10 + HALF_WIDTH, "upgradeMagnetIcon",
                                             "Coin Magnet", "Attract coins to your pet");
    buyRocketButton = rocketHalf.button;
    rocket = rocketHalf.bar;
    rocketCost = rocketHalf.cost;
    upgradeCompleteRocket = rocketHalf.complete;
    buyMagnetButton = magnetHalf.button;
    magnet = magnetHalf.bar;
    magnetCost = magnetHalf.cost;
    upgradeCompleteMagnet = magnetHalf.complete;
    hatsButton->setPosition(PANEL_WIDTH - 20 - hatsButton->width() / 2, PANEL_HEIGHT / 2);
    addChild(hatsButton);
    setPivot(PANEL_WIDTH / 2, PANEL_HEIGHT / 2);
}

void PetsUpgradeContainer::animateIn() {
    playShopBrightnessIn(shared_from_this(), 0.4);
}

} // namespace game
