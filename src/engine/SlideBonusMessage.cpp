/*
 * Shows a centred label that pops in and drifts upward until the world has scrolled it off the
 * left edge. start() puts the drift on the clock and animateIn() hands the pop-in to the game's
 * motion list, so the two run independently and both need the popup to be owned by a shared
 * pointer.
 */
#include "engine/SlideBonusMessage.hpp"

#include "Application.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "constants/FontNames.hpp"
#include "engine/PlayPieceSupport.hpp"
#include "global/FrameClock.hpp"

namespace game {

SlideBonusMessage::SlideBonusMessage() {
    setTouchable(false);
    labelText = std::make_shared<platform::TextField>(131.2, 36, "", FontNames::DARORIZU_EFFECTS,
                                                      25, 0xFFFFFF);
    labelText->setHAlign(platform::HAlign::Center);
    labelText->setVAlign(platform::VAlign::Center);
    // Half of the 131.2 by 36 box, so the pop-in grows from the label's middle.
    labelText->setPivot(131.2 / 2, 18);
    addChild(labelText);
}

void SlideBonusMessage::start() {
    PlayPieceSupport::joinClock(*this);
}

void SlideBonusMessage::animateIn() {
    setScale(0.3);
    popMotion_ = std::make_shared<Scale2Motion>();
    popMotion_->setDisplayObject(shared_from_this());
    popMotion_->setParameters(1, 1);
    popMotion_->setDuration(0.6);
    popMotion_->setEaseEquation(Elastic::easeOut);
    addGameMotion(popMotion_);
}

void SlideBonusMessage::advanceTime(double) {
    // The drift stops while the game is not in play.
    if (!Application::inPlay)
        return;
    setY(y() - 0.5);
    // Nothing here changes x, so the popup goes only once the game's own scrolling takes it past
    // the edge.
    if (PlayPieceSupport::screenX(x()) < 0) {
        auto keepAlive = shared_from_this();
        removeFromParent(true);
    }
}

void SlideBonusMessage::dispose() {
    if (isDisposed())
        return;
    PlayPieceSupport::leaveClock(this);
    // A pop-in still on the game's motion list must not touch the popup any more.
    if (popMotion_) {
        popMotion_->destroy();
        popMotion_.reset();
    }
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
