/*
 * Lays out a help message (backdrop, icon and panel) and runs its life from entrance to removal. A
 * tap on the backdrop or the panel's close goes to onClosed(), which triggers the top navigation
 * entry; that entry calls onNavigationBack(), which by default starts the exit. So a close and a
 * back press share one path, and subclasses change it by overriding onNavigationBack().
 * animatingOut_ makes the exit happen once, and its completion removes and disposes the message.
 */
#include "messages/InstructionsMessageContainer.hpp"

#include "animation/easing/Back.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/interfaces/IEaseEquationMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"
#include "constants/WorldConstants.hpp"
#include "global/FrameClock.hpp"
#include "messages/InstructionsMessagePanel.hpp"
#include "messages/MessageArt.hpp"
#include "platform/display/TouchEvent.hpp"
#include "utils/MotionUtil.hpp"
#include "utils/NavigationStack.hpp"

#include <algorithm>

namespace game {

namespace {
constexpr double BACKDROP_ALPHA = 0.7;
constexpr double START_SCALE = 0.2;
constexpr double ICON_START_TURN_DEGREES = -40;
constexpr double CLOSE_HIT_MARGIN = 20;
} // namespace

InstructionsMessageContainer::InstructionsMessageContainer(
    std::shared_ptr<platform::DisplayObject> message)
    : helpIcon(centredMessageImage("helpCharacterIcon")),
      messagePanel(std::make_shared<InstructionsMessagePanel>(std::move(message))),
      background_(std::make_shared<platform::Quad>(800, 500, 0x000000)),
      container_(std::make_shared<platform::DisplayObjectContainer>()) {
    background_->setAlpha(BACKDROP_ALPHA);

    helpIcon->setTouchable(false);
    container_->addChild(helpIcon);
    const platform::Rectangle& bounds = getScreenBounds();
    container_->setPosition(bounds.x + helpIcon->localWidth() / 2 + 5,
                            bounds.y + bounds.height - helpIcon->localHeight() / 2 - 5);

    messagePanel->setPosition(35, 0);
    messagePanel->setOnClosed([this] { onClosed(); });
    container_->addChild(messagePanel);

    // The entry goes with the message, so it never runs once the message is gone.
    entry_ = NavigationStack::push([this] { onNavigationBack(); });

    // Shrunk to the screen's height and to its width, the close button's padded hit
    // area included.
    double scale = 1.0;
    // Measured while the container is still at scale 1. With bounds 320 high and a content height
    // of 275, the factor is 220 / 275 = 0.8.
    const double height = container_->height();
    if (height > 0) {
        scale = std::min(scale, (bounds.height - 100) / height);
    }
    // Scaling works from the container's origin, so only the extent to its right counts. With the
    // screen's right edge at 480 and the container at x 40, the room is 420; content reaching to
    // 500 gives 0.84, and the smaller of the two factors wins.
    const double right = container_->getBounds(container_.get()).right();
    const double room = bounds.right() - CLOSE_HIT_MARGIN - container_->x();
    if (right > 0 && room > 0) {
        scale = std::min(scale, room / right);
    }
    container_->setScale(scale);
    addChild(background_);
    addChild(container_);
}

InstructionsMessageContainer::~InstructionsMessageContainer() = default;

void InstructionsMessageContainer::animateIn() {
    if (isDisposed() || animatingOut_) {
        return;
    }
    // The starting values are set at once, so that no frame shows the parts at full size before
    // the motions take hold.
    messagePanel->setScale(START_SCALE);
    background_->setAlpha(0);
    helpIcon->setScale(START_SCALE);
    helpIcon->setRotation(ICON_START_TURN_DEGREES * WorldConstants::DEGREE_RADIANS);

    animateInMotion = std::make_shared<GroupMotion>();
    animateInMotion->setObject(this);
    animateInMotion->add(MotionUtil::getScaleRotate(helpIcon, 0.3, &Elastic::easeOut));

    auto panelIn = MotionUtil::getScale(messagePanel, 1, 0.3, &Elastic::easeOut);
    panelIn->setStartDelay(0.2);
    if (auto eased = std::dynamic_pointer_cast<IEaseEquationMotion>(panelIn)) {
        eased->setEaseParams(1, 0.25);
    }
    panelIn->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(messagePanel));
    animateInMotion->add(panelIn);

    animateInMotion->add(MotionUtil::getFadeTo(background_, BACKDROP_ALPHA, 0.4));
    // The weak pointer is tested before the plain this is used, in case the message has gone when
    // the motion ends.
    animateInMotion->setOnComplete([self = weak_from_this(), this] {
        if (self.lock()) {
            onAnimateInComplete();
        }
    });
    addMotion(animateInMotion);
}

// The backdrop reacts to taps only from here on, so a tap during the entrance does not close the
// message.
void InstructionsMessageContainer::onAnimateInComplete() {
    listenToBackdrop();
}

void InstructionsMessageContainer::animateOut() {
    if (isDisposed() || animatingOut_) {
        return;
    }
    // From here on further calls to animateIn(), animateOut(), closeByOwner() and onClosed()
    // return at once.
    animatingOut_ = true;
    setTouchable(false);
    stopListeningToBackdrop();

    animateOutMotion = std::make_shared<GroupMotion>();
    animateOutMotion->setObject(this);

    auto iconOut = MotionUtil::getScale(helpIcon, START_SCALE, 0.3, &Back::easeIn);
    // The icon leaves last: it starts at 0.2 s and ends at 0.5 s, while panel and backdrop are
    // done at 0.3 s.
    iconOut->setStartDelay(0.2);
    iconOut->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(helpIcon, true));
    animateOutMotion->add(iconOut);

    auto panelOut = MotionUtil::getScale(messagePanel, START_SCALE, 0.3, &Back::easeIn);
    panelOut->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(messagePanel));
    animateOutMotion->add(panelOut);

    animateOutMotion->add(MotionUtil::getFadeTo(background_, 0, 0.3));
    animateOutMotion->setOnComplete([self = weak_from_this(), this] {
        if (self.lock()) {
            onAnimateOutComplete();
        }
    });
    addMotion(animateOutMotion);
}

// For code that closes the message itself. It drops this message's own entry instead of triggering
// the top one, which may belong to something opened above it.
void InstructionsMessageContainer::closeByOwner() {
    if (isDisposed() || animatingOut_) {
        return;
    }
    dropNavigationEntry();
    animateOut();
}

void InstructionsMessageContainer::onNavigationBack() {
    animateOut();
}

void InstructionsMessageContainer::onClosed() {
    // A second close of a message already leaving would run the entry of what lies beneath.
    if (isDisposed() || animatingOut_) {
        return;
    }
    NavigationStack::triggerLast();
}

void InstructionsMessageContainer::onAnimateOutComplete() {
    // The parent may hold the last reference, so without this the message could be destroyed
    // before dispose() is called.
    auto keepAlive = shared_from_this();
    removeFromParent(true);
    dispose();
}

void InstructionsMessageContainer::listenToBackdrop() {
    // An active listener is kept, so one tap cannot close twice; a message already leaving gets
    // none, even if its entrance completes late.
    if (backdropListener_.active() || isDisposed() || animatingOut_) {
        return;
    }
    backdropListener_ =
        background_->subscribe(platform::TouchEvent::TOUCH, [this](platform::Event& event) {
            auto& touchEvent = static_cast<platform::TouchEvent&>(event);
            if (touchEvent.getTouch(*background_, platform::TouchPhase::Began)) {
                // Closing can lead to the message's removal while this handler is still running.
                auto keepAlive = shared_from_this();
                onClosed();
            }
        });
}

void InstructionsMessageContainer::stopListeningToBackdrop() {
    backdropListener_.reset();
}

void InstructionsMessageContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    stopListeningToBackdrop();
    // Both group motions were given this message as their object, which is how they are found and
    // taken off here.
    removeMotionObject(this);
    // The panel's callback and the navigation entry both capture a plain this, so they are cleared
    // before the message goes, even if something else still holds the panel.
    messagePanel->setOnClosed({});
    entry_.reset();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
