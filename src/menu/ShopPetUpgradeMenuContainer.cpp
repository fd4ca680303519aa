/*
 * Lays out two rows, each an icon with a level bar beside it, and a hidden message above them.
 * Levels are not set here: the bars and the message are public for the owner to fill and show.
 */
#include "menu/ShopPetUpgradeMenuContainer.hpp"

#include "global/TextureLookup.hpp"

namespace game {

namespace {
constexpr double LINE_HEIGHT = 20;
constexpr double ICON_SCALE = 0.6;
constexpr double BAR_X = 22;
} // namespace

ShopPetUpgradeMenuContainer::ShopPetUpgradeMenuContainer()
    : magnet(std::make_shared<PetUpgradeInfoBarContainer>()),
      rocket(std::make_shared<PetUpgradeInfoBarContainer>()),
      maxedOutMessage(std::make_shared<platform::Image>(getTexture("maxOutUpgradeLabel"))) {
    setTouchable(false);
    auto magnetIcon = std::make_shared<platform::Image>(getTexture("upgradeMagnetIcon"));
    auto rocketIcon = std::make_shared<platform::Image>(getTexture("upgradeRocketIcon"));
    magnetIcon->setScale(ICON_SCALE);
    rocketIcon->setScale(ICON_SCALE);
    rocketIcon->setY(LINE_HEIGHT);
    magnet->setX(BAR_X);
    rocket->setPosition(BAR_X, LINE_HEIGHT);
    // Scaled before it is placed, because the height read below must be the scaled one: a picture
    // 20 units high becomes 16 and goes to y -18.
    maxedOutMessage->setScale(0.8);
    // Over the bars, so it stays on its own pet's button.
    maxedOutMessage->setPosition(0, -maxedOutMessage->height() - 2);
    maxedOutMessage->setVisible(false);
    addChild(magnetIcon);
    addChild(magnet);
    addChild(rocketIcon);
    addChild(rocket);
    addChild(maxedOutMessage);
}

} // namespace game
