#pragma once

#include "platform/display/Geometry.hpp"

namespace platform {

// A named part of a timeline animation as it stands in one frame.
struct TimelinePart {
    Matrix matrix;
    double alpha = 1.0;

    bool operator==(const TimelinePart&) const = default;
};

} // namespace platform
