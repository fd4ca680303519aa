/*
 * Builds the parts of a pet's button once, then shows the pet for sale, owned or selected by
 * changing which of them are children. The constructor sets the positions that no state changes,
 * while setState() sets the portrait's tint, scale and height, which differ by state. Parts left
 * out of the current state stay alive through the members, so dispose() has to reach them itself.
 */
#include "menu/shop/ShopPetButton.hpp"

#include "global/TextureLookup.hpp"

namespace game {

namespace {
constexpr std::uint32_t FOR_SALE_TINT = 0x888888;
constexpr std::uint32_t NO_TINT = 0xFFFFFF;
constexpr double PORTRAIT_SCALE = 1.3;
constexpr double SELECTED_PORTRAIT_SCALE = 1.7;
// Below the pet's chin, under its upgrade summary.
constexpr double BUTTON_IMAGE_Y = 51.5;
// The summary's top, just under the mouth: the face stays clear.
constexpr double SUMMARY_Y = 10;
constexpr double ARROW_CENTER_Y = -55;
// The selected pet is drawn larger and lower, so that its hat stays inside the window.
constexpr double SELECTED_PORTRAIT_Y = 24;

// The pivot is set before the scale, while width() and height() still give the unscaled size that
// a pivot is measured in.
std::shared_ptr<platform::Image> centredImage(const char* texture, double scale) {
    auto image = std::make_shared<platform::Image>(getTexture(texture));
    image->setPivot(image->width() / 2, image->height() / 2);
    image->setScale(scale);
    return image;
}
} // namespace

ShopPetButton::ShopPetButton(std::shared_ptr<ShopCharacter> portrait)
    : lock(centredImage("characterLockIcon", 1)), cost(std::make_shared<ShopPetCostLabel>()),
      upgrades(std::make_shared<ShopPetUpgradeMenuContainer>()), character(std::move(portrait)),
      buyImage(centredImage("buyPetButton", 0.8)), upgradeImage(centredImage("upgradeButton", 0.8)),
      arrow(std::make_shared<PetSelectedArrow>()),
      selectedTab(centredImage("shopSelectedPetTab", 1)),
      effect(std::make_shared<PetSelectedEffect>()) {
    // A null portrait is replaced here, so the rest of the class uses character without checking
    // it.
    if (!character) {
        character = std::make_shared<ShopCharacter>();
        character->init();
    }
    lock->setY(-20);
    // Between the lock and the buy picture, which would otherwise cover the price.
    cost->setPosition(-45, -4);
    // Half of the width of 66 puts the summary from -33 to 33, centred on the button.
    upgrades->setPosition(-ShopPetUpgradeMenuContainer::WIDTH / 2, SUMMARY_Y);
    buyImage->setY(BUTTON_IMAGE_Y);
    upgradeImage->setY(BUTTON_IMAGE_Y);
    arrow->centerY = ARROW_CENTER_Y;
    arrow->setY(ARROW_CENTER_Y);
    // Inside the carousel's 140-unit window, behind the lowered pet.
    selectedTab->setY(6);
    effect->setY(-17);
    // state_ starts at 0, which is none of the three states, so this call gets past the equality
    // check and fills the button.
    setState(STATE_CAN_BUY);
    init();
}

void ShopPetButton::setState(int value) {
    if (value == state_) {
        return;
    }
    state_ = value;
    removeChildren();
    switch (state_) {
    case STATE_CAN_BUY:
        character->setColor(FOR_SALE_TINT);
        character->setScale(PORTRAIT_SCALE);
        character->setY(0);
        lock->setVisible(true);
        // Later children are drawn over earlier ones, so the price, the lock and the buy picture
        // lie on the portrait.
        addChild(character);
        addChild(cost);
        addChild(lock);
        addChild(buyImage);
        break;
    case STATE_OWNED:
        character->setColor(NO_TINT);
        character->setScale(PORTRAIT_SCALE);
        character->setY(0);
        // The lock is a child in this state too, but hidden, which is why STATE_CAN_BUY has to
        // show it again.
        lock->setVisible(false);
        addChild(character);
        addChild(upgrades);
        addChild(lock);
        addChild(upgradeImage);
        break;
    case STATE_SELECTED:
        character->setColor(NO_TINT);
        character->setScale(SELECTED_PORTRAIT_SCALE);
        character->setY(SELECTED_PORTRAIT_Y);
        addChild(effect);
        addChild(selectedTab);
        addChild(character);
        addChild(arrow);
        break;
    // Any other value leaves the button empty, though getState() still returns it.
    default:
        break;
    }
}

void ShopPetButton::dispose() {
    if (isDisposed()) {
        return;
    }
    TouchButton::dispose();
    for (const std::shared_ptr<platform::DisplayObject>& part :
         std::initializer_list<std::shared_ptr<platform::DisplayObject>>{
             lock, cost, upgrades, character, buyImage, upgradeImage, arrow, selectedTab, effect}) {
        part->dispose();
    }
}

// One portrait serves every state, so a hat set here survives the changes of state.
void ShopPetButton::setHatType(int value) {
    character->setHat(value);
}

} // namespace game
