#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The distance of the target presented, under the award banner's title.
class DistanceGoalInfo : public platform::DisplayObjectContainer {
public:
    DistanceGoalInfo();

    void setInfoText(const std::string& value);
    MotionPtr animateIn(std::function<void()> onComplete = {});
    MotionPtr animateOut(std::function<void()> onComplete = {});

    std::shared_ptr<platform::DisplayObjectContainer> container;
    std::shared_ptr<platform::TextField> infoTextField;
};

} // namespace game
