/*
 * Reduces a fit to one scale and one origin, from which the conversions and areas are derived. The
 * constructor takes the larger of the two side ratios to cover the window, keeping() the smaller
 * to show an area whole.
 */
#include "platform/runtime/StageFit.hpp"

#include <algorithm>

namespace platform {

// Each initialiser uses members declared before it, so their order matters. For 1600x900 the scale
// is max(2, 1.8) = 2, originY is -50, and the shown area starts at y 25 with height 450.
StageFit::StageFit(double windowWidth, double windowHeight, double stageWidth, double stageHeight)
    : windowWidth_(std::max(windowWidth, 1.0)), windowHeight_(std::max(windowHeight, 1.0)),
      stageWidth_(stageWidth), stageHeight_(stageHeight),
      scale_(std::max(windowWidth_ / stageWidth_, windowHeight_ / stageHeight_)),
      originX_((windowWidth_ - stageWidth_ * scale_) / 2),
      originY_((windowHeight_ - stageHeight_ * scale_) / 2), shown_(screenBounds()) {}

StageFit StageFit::keeping(double windowWidth, double windowHeight, const Area& shown,
                           double stageWidth, double stageHeight) {
    StageFit fit(windowWidth, windowHeight, stageWidth, stageHeight);
    // An empty area would divide by zero below, so the covering fit is returned.
    if (shown.width <= 0 || shown.height <= 0) {
        return fit;
    }
    fit.scale_ = std::min(fit.windowWidth_ / shown.width, fit.windowHeight_ / shown.height);
    fit.originX_ = (fit.windowWidth_ - shown.width * fit.scale_) / 2 - shown.x * fit.scale_;
    fit.originY_ = (fit.windowHeight_ - shown.height * fit.scale_) / 2 - shown.y * fit.scale_;
    fit.shown_ = shown;
    return fit;
}

StageFit::Area StageFit::viewport() const {
    return {viewportLeft(), viewportTop(), stageWidth_ * scale_, stageHeight_ * scale_};
}

StageFit::Area StageFit::screenBounds() const {
    const double unitsPerPixel = 1 / scale_;
    return {-viewportLeft() * unitsPerPixel, -viewportTop() * unitsPerPixel,
            windowWidth_ * unitsPerPixel, windowHeight_ * unitsPerPixel};
}

} // namespace platform
