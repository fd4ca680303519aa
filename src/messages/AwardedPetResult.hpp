#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "messages/AwardedPetCharacter.hpp"
#include "messages/AwardedPetHat.hpp"
#include "messages/AwardedPetRays.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The pet that passed a target, flying in with rays behind it, its new hat dropping on,
// a flash, and flying off. Build it with std::make_shared.
class AwardedPetResult : public platform::DisplayObjectContainer {
public:
    AwardedPetResult(const std::string& petType, int hatType);

    MotionPtr animateIn(std::function<void()> onComplete = {});
    MotionPtr animateOut(std::function<void()> onComplete = {});
    MotionPtr playHighlight(std::function<void()> onComplete = {});

    std::shared_ptr<AwardedPetCharacter> character;
    std::shared_ptr<AwardedPetHat> hat;
    std::shared_ptr<AwardedPetRays> rays;
    std::shared_ptr<platform::DisplayObjectContainer> container;
};

} // namespace game
