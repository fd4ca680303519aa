/*
 * Shows an icon with a line of text beside it and slides the pair in and out. Both sit in an inner
 * container, so the motions move that container while the outer object keeps the place its parent
 * gave it. Set the text before calling animateIn, because the text decides the pivot.
 */
#include "messages/DistanceGoalInfo.hpp"

#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "messages/MessageArt.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

namespace {
constexpr double ICON_SIZE = 32;
}

DistanceGoalInfo::DistanceGoalInfo()
    : container(std::make_shared<platform::DisplayObjectContainer>()),
      infoTextField(
          std::make_shared<platform::TextField>(10, 30, "", FontNames::DARORIZU, 18, 0x000000)) {
    setTouchable(false);
    auto icon = messageImage("distanceObjectiveIcon");
    icon->setWidth(ICON_SIZE);
    icon->setHeight(ICON_SIZE);
    container->addChild(icon);
    infoTextField->setAutoSize(platform::TextFieldAutoSize::Horizontal);
    infoTextField->setHAlign(platform::HAlign::Left);
    // Puts the text 5 units right of the icon and centres it on the icon's height: a box 30 high
    // gives x 37 and y 1.
    infoTextField->setPosition(ICON_SIZE + 5, (ICON_SIZE - infoTextField->boxHeight()) / 2);
    container->addChild(infoTextField);
    container->setVisible(false);
    addChild(container);
}

void DistanceGoalInfo::setInfoText(const std::string& value) {
    infoTextField->setText(value);
    // The bounds are taken in the container's own space, so a slide in progress does not affect
    // them. With the pivot at their middle, x 0 means centred for a text of any length.
    const platform::Rectangle bounds = container->getBounds(container.get());
    container->setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

MotionPtr DistanceGoalInfo::animateIn(std::function<void()> onComplete) {
    container->setX(-400);
    container->setAlpha(0);
    auto slide = MotionUtil::getSlideXFadeIn(container, 0, 0.7);
    // The container is hidden at this point, and this method does not show it directly; that is
    // left to the motion and its delegate.
    slide->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(container));
    if (onComplete) {
        slide->setOnComplete(std::move(onComplete));
    }
    addMotion(slide);
    return slide;
}

MotionPtr DistanceGoalInfo::animateOut(std::function<void()> onComplete) {
    auto slide = MotionUtil::getSlideXFadeOut(container, 200, 0.2);
    // A weak pointer is captured so that the motion's callback does not itself keep the container
    // alive. The caller's callback runs even when the container is gone.
    slide->setOnComplete([weak = std::weak_ptr(container), onComplete = std::move(onComplete)] {
        if (auto shown = weak.lock()) {
            shown->setVisible(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
    addMotion(slide);
    return slide;
}

} // namespace game
