#pragma once

#include "engine/data/ObjectiveChallengeData.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// One description line of an award slot: "Reward:", a coin and the reward, the
// description below.
class ObjectiveDescriptionLabel : public platform::DisplayObjectContainer {
public:
    static constexpr double WIDTH = 302;
    // The height of the window the slot shows it through.
    static constexpr double DESCRIPTION_HEIGHT = 61;

    ObjectiveDescriptionLabel();
    void setChallenge(const ObjectiveChallengeData& challenge);

    std::shared_ptr<platform::TextField> rewardText;
    std::shared_ptr<platform::TextField> descriptionText;
};

} // namespace game
