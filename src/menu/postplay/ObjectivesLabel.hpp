#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

// The header of the sub-quest list: "<n> of <total> Sub-Quests Complete" between two
// lines, across the visible width, the content centred in `contentWidth`.
class ObjectivesLabel : public platform::DisplayObjectContainer {
public:
    static constexpr double HEIGHT = 32;

    ObjectivesLabel(int count, int total, double width, double contentWidth);

    std::shared_ptr<platform::TextField> text;
};

} // namespace game
