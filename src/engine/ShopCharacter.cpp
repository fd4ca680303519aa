/*
 * Stacks a pet's hat over its portrait: init() adds the background first, if there is one, and the
 * hat last, so the hat draws on top.
 */
#include "engine/ShopCharacter.hpp"

namespace game {

ShopCharacter::ShopCharacter() : hat(std::make_shared<PlayerHat>(0)) {}

void ShopCharacter::init() {
    if (background) {
        addChild(background);
    }
    addChild(hat);
}

void ShopCharacter::setHat(int value) {
    hat->setType(value);
}

void ShopCharacter::setColor(std::uint32_t value) {
    tint_ = value;
    if (background) {
        background->setColor(value);
    }
    hat->setColor(value);
}

} // namespace game
