/*
 * Builds a red strip with centred text and plays its slide in, wait and slide out as one sequence.
 * When that ends, the subclass's onAnimateOutComplete() decides what becomes of the banner.
 * setDisplayContainer() has to come before animateIn(), which adds the banner only to a container
 * that is still alive.
 */
#include "menu/widgets/BannerMessage.hpp"

#include "animation/motion/SequenceMotion.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "platform/display/Quad.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

BannerMessage::BannerMessage(const std::string& text, double wait)
    : label(std::make_shared<platform::TextField>(207, 30, text, FontNames::DARORIZU_EFFECTS, 16,
                                                  0xFFFFFF)),
      waitSeconds_(wait) {
    setTouchable(false);
    auto background = std::make_shared<platform::Quad>(800, HEIGHT, 0xFF0000);
    background->setAlpha(0.9);
    addChild(background);
    label->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    addChild(label);
    centreLabel();
}

// The pivot depends on the label's width, so this has to run again after every change of text.
void BannerMessage::centreLabel() {
    label->setPivot(label->width() / 2, label->height() / 2);
    label->setPosition(400, HEIGHT / 2);
}

void BannerMessage::animateIn() {
    const auto self = std::static_pointer_cast<BannerMessage>(shared_from_this());
    // Motions left from an earlier call would otherwise compete with the new sequence for the
    // banner's y.
    removeMotionObject(self);
    const double bottom = getScreenBounds().y + getScreenBounds().height;
    setY(bottom);
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setObject(self);
    sequence->add(MotionUtil::getSlideY(self, bottom - HEIGHT, SLIDE_SECONDS));
    const auto away = MotionUtil::getSlideY(self, bottom, SLIDE_SECONDS);
    // The wait falls between the slides: with 2 seconds the whole run takes 0.3 + 2 + 0.3 = 2.6.
    away->setStartDelay(waitSeconds_);
    sequence->add(away);
    // Held weakly, so the callback does nothing once the banner is gone.
    sequence->setOnComplete([weak = std::weak_ptr<BannerMessage>(self)] {
        if (const auto banner = weak.lock()) {
            banner->onAnimateOutComplete();
        }
    });
    addMotion(sequence);
    if (const auto container = displayContainer_.lock()) {
        container->addChild(self);
    }
}

} // namespace game
