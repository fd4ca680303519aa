/*
 * Moves a playhead over shared frame data and looks parts up there.
 */
#include "platform/assets/TimelineAnimation.hpp"

#include <algorithm>

namespace platform {

TimelineAnimation::TimelineAnimation(std::shared_ptr<const TimelineAnimationData> data)
    : data_(std::move(data)) {}

void TimelineAnimation::gotoAndStop(int frame) {
    // The inner max keeps the upper bound from falling below 1, which clamp requires.
    currentFrame_ = std::clamp(frame, 1, std::max(1, data_->frameCount()));
    playing_ = false;
}

std::optional<TimelinePart> TimelineAnimation::part(const std::string& name) const {
    return data_->part(name, currentFrame_);
}

} // namespace platform
