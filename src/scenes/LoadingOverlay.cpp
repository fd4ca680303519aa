/*
 * Shows loading progress by stretching one quad inside a fixed frame.
 */
#include "scenes/LoadingOverlay.hpp"

#include <algorithm>

namespace game {
namespace {

constexpr double BAR_WIDTH = 400;

} // namespace

LoadingOverlay::LoadingOverlay() {
    addChild(std::make_shared<platform::Quad>(800, 500, 0x000000));
    auto frame = std::make_shared<platform::Quad>(BAR_WIDTH + 8, 28, 0x404040);
    frame->setPosition(400 - BAR_WIDTH / 2 - 4, 300 - 4);
    addChild(frame);
    bar_ = std::make_shared<platform::Quad>(1, 20, 0xF0C020);
    bar_->setPosition(400 - BAR_WIDTH / 2, 300);
    addChild(bar_);
    setProgress(0);
}

void LoadingOverlay::setProgress(double value) {
    progress_ = std::clamp(value, 0.0, 1.0);
    // A progress of 0.25 gives 400 * 0.25 = 100 units; at zero the bar keeps a width of one unit.
    bar_->setWidth(std::max(1.0, BAR_WIDTH * progress_));
}

} // namespace game
