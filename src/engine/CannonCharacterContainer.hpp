#pragma once

#include "engine/PlayerHat.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// The head of the first pet, wearing its hat, peeking out of the gun.
class CannonCharacterContainer : public platform::DisplayObjectContainer {
public:
    explicit CannonCharacterContainer(const std::string& petType);

    // "cannonHeadCat" for "cat" and so on.
    static std::string headNameOf(const std::string& petType);

    std::shared_ptr<platform::Image> head;
    std::shared_ptr<PlayerHat> hat;
};

} // namespace game
