#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "messages/DistanceGoalInfo.hpp"
#include "messages/GoalInfoBackground.hpp"
#include "platform/display/TextField.hpp"

#include <functional>
#include <memory>

namespace game {

// The "Checkpoint" banner of the award message, with the distance of the target under it.
class GoalReachedMessage : public platform::DisplayObjectContainer {
public:
    GoalReachedMessage();

    MotionPtr animateIn(double startDelay = 0, std::function<void()> onComplete = {});

    std::shared_ptr<GoalInfoBackground> background;
    std::shared_ptr<platform::TextField> titleTextField;
    std::shared_ptr<DistanceGoalInfo> goalInfo;
};

} // namespace game
