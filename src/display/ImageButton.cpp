/*
 * Shows one texture as a button centred on its position and runs an optional attention pulse
 * beside the press feedback. pulseMotion doubles as the running flag: startPulse sets it,
 * stopPulse clears it, and dispose stops the pulse too.
 */
#include "display/ImageButton.hpp"

#include "animation/data/constants/MotionRepeatTypes.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "display/UiKitServices.hpp"
#include "global/FrameClock.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

ImageButton::ImageButton(std::shared_ptr<platform::Texture> texture)
    : image(std::make_shared<platform::Image>(std::move(texture))) {
    addChild(image);
    // Measured after the image is added: an 80 by 40 picture at the origin gives the pivot (40,
    // 20).
    const platform::Rectangle content = getBounds(this);
    setPivot(content.x + content.width / 2, content.y + content.height / 2);
    init();
}

void ImageButton::startPulse() {
    if (pulseMotion || isDisposed()) {
        return;
    }
    const auto images = getTintableChildren();
    auto group = std::make_shared<GroupMotion>();
    // Repeats without end, so pulseMotion must be kept for stopPulse to remove it.
    group->add(
        MotionUtil::getColorPulse([images](std::uint32_t color) { setImagesColor(images, color); },
                                  0xFFFFFF, 0xAAF5FF, 0, 1, 1, MotionRepeatTypes::INFINITE));
    group->add(MotionUtil::getScaleBounceLoop(shared_from_this(), -0.05, 1));
    pulseMotion = group;
    addMotion(pulseMotion);
}

void ImageButton::stopPulse() {
    if (!pulseMotion) {
        return;
    }
    removeMotion(pulseMotion);
    pulseMotion.reset();
}

void ImageButton::dispose() {
    DefaultButton::dispose();
    stopPulse();
}

} // namespace game
