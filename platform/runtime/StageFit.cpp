#include "platform/runtime/StageFit.hpp"

#include <algorithm>

namespace platform {

StageFit::StageFit(double windowWidth, double windowHeight, double stageWidth, double stageHeight)
    : windowWidth_(std::max(windowWidth, 1.0)), windowHeight_(std::max(windowHeight, 1.0)),
      stageWidth_(stageWidth), stageHeight_(stageHeight),
      scale_(std::max(windowWidth_ / stageWidth_, windowHeight_ / stageHeight_)) {}

StageFit::Area StageFit::viewport() const {
    return {viewportLeft(), viewportTop(), stageWidth_ * scale_, stageHeight_ * scale_};
}

StageFit::Area StageFit::screenBounds() const {
    const double unitsPerPixel = 1 / scale_;
    return {-viewportLeft() * unitsPerPixel, -viewportTop() * unitsPerPixel,
            windowWidth_ * unitsPerPixel, windowHeight_ * unitsPerPixel};
}

} // namespace platform
