#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <array>
#include <memory>

namespace game {

// Three segments, one per distance target of a sub-level, filled from the left.
class SubLevelProgressBar : public platform::DisplayObjectContainer {
public:
    static constexpr double SEGMENT_SPACING = 18;
    static constexpr double SEGMENT_WIDTH = 16;

    SubLevelProgressBar();

    // Segment k shows filled exactly when n > k.
    void setValue(int n);
    bool isFilled(int segment) const { return filled_.at(segment); }

    std::array<std::shared_ptr<platform::Image>, 3> segments;

private:
    std::array<bool, 3> filled_{};
};

} // namespace game
