#include "menu/shop/ShopPetUpgradeMenuContainer.hpp"

#include "global/TextureLookup.hpp"

namespace game {

namespace {
// Two lines as high as their icons, so that both fit between the pet's face and its
// button's UPGRADE picture.
constexpr double LINE_HEIGHT = ShopPetUpgradeMenuContainer::HEIGHT / 2;
constexpr double BAR_X = LINE_HEIGHT + 3;
} // namespace

ShopPetUpgradeMenuContainer::ShopPetUpgradeMenuContainer()
    : magnet(std::make_shared<PetUpgradeInfoBarContainer>()),
      rocket(std::make_shared<PetUpgradeInfoBarContainer>()),
      maxedOutMessage(std::make_shared<platform::Image>(getTexture("maxOutUpgradeLabel"))) {
    setTouchable(false);
    auto magnetIcon = std::make_shared<platform::Image>(getTexture("upgradeMagnetIcon"));
    auto rocketIcon = std::make_shared<platform::Image>(getTexture("upgradeRocketIcon"));
    for (const auto& icon : {magnetIcon, rocketIcon}) {
        if (icon->height() > 0) {
            icon->setScale(LINE_HEIGHT / icon->height());
        }
    }
    rocketIcon->setY(LINE_HEIGHT);
    const double barTop = (LINE_HEIGHT - magnet->height()) / 2;
    magnet->setPosition(BAR_X, barTop);
    rocket->setPosition(BAR_X, LINE_HEIGHT + barTop);
    maxedOutMessage->setScale(0.8);
    // On the full bars, where it stays on its own pet's button: there is no room beside
    // them between two pets.
    maxedOutMessage->setPosition((WIDTH - maxedOutMessage->width()) / 2,
                                 (HEIGHT - maxedOutMessage->height()) / 2);
    maxedOutMessage->setVisible(false);
    addChild(magnetIcon);
    addChild(magnet);
    addChild(rocketIcon);
    addChild(rocket);
    addChild(maxedOutMessage);
}

} // namespace game
