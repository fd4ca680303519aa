#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// The picture of the pet that passed a target.
class AwardedPetCharacter : public platform::DisplayObjectContainer {
public:
    explicit AwardedPetCharacter(const std::string& petType);

    std::shared_ptr<platform::Image> content;
};

} // namespace game
