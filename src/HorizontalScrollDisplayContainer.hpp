#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Geometry.hpp"

namespace platform {
class Event;
}

namespace game {

// Turns horizontal drags over it into swipes: every stretch of more than 80 units that
// a finger covers dispatches "swipte_left" or "swipte_right" on the container. The first
// swipe of a touch takes the touch over, so the buttons under it see it cancelled.
class HorizontalScrollDisplayContainer : public platform::DisplayObjectContainer {
public:
    static constexpr double SWIPE_DISTANCE = 80;

    HorizontalScrollDisplayContainer();

private:
    void onTouch(platform::Event& event);

    platform::Point startPoint_;
};

} // namespace game
