#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

namespace game {

// The band of the award banner: its picture side by side, as few copies as span 800 units,
// the row centred on the 800-unit width.
class GoalInfoBackground : public platform::DisplayObjectContainer {
public:
    GoalInfoBackground();
};

} // namespace game
