#pragma once

#include "engine/CannonCharacterContainer.hpp"
#include "engine/CannonSmokeExplosionContainer.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// The gun of the cannon's level over the head of the pet it fires.
class CannonGunContainer : public platform::DisplayObjectContainer {
public:
    CannonGunContainer(int cannonLevel, const std::string& petType);

    void hideCharacter();
    void playSmokeExplosion();

    std::shared_ptr<CannonCharacterContainer> character;
    std::shared_ptr<platform::Image> gun;
    std::shared_ptr<CannonSmokeExplosionContainer> smoke;
};

} // namespace game
