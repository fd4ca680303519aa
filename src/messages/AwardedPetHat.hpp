#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <functional>
#include <memory>

namespace game {

// The hat won, dropping onto the awarded pet: its picture turns and scales about its own
// centre while its top left corner stays at the hat's origin.
class AwardedPetHat : public platform::DisplayObjectContainer {
public:
    explicit AwardedPetHat(int hatType);

    MotionPtr animateIn(std::function<void()> onComplete = {});

    std::shared_ptr<platform::Image> content;
};

} // namespace game
