/*
 * Stacks the pet's head and the barrel of one cannon level, the head added first so that the
 * barrel draws over it, and later puts one smoke burst on top.
 */
#include "engine/CannonGunContainer.hpp"

#include "global/TextureLookup.hpp"

namespace game {

CannonGunContainer::CannonGunContainer(int cannonLevel, const std::string& petType) {
    setTouchable(false);
    character = std::make_shared<CannonCharacterContainer>(petType);
    character->setPosition(183, 2);
    addChild(character);
    gun = std::make_shared<platform::Image>(getTexture("cannon" + std::to_string(cannonLevel)));
    // The gun turns about its breech, half-way up.
    gun->setPivot(71, gun->height() / 2);
    addChild(gun);
}

void CannonGunContainer::hideCharacter() {
    if (character)
        character->removeFromParent();
}

void CannonGunContainer::playSmokeExplosion() {
    if (smoke)
        return;
    // The head keeps its position after hideCharacter, so the burst still starts at the muzzle.
    smoke = std::make_shared<CannonSmokeExplosionContainer>();
    smoke->setPosition(character ? character->x() : 183, character ? character->y() : 2);
    addChild(smoke);
}

} // namespace game
