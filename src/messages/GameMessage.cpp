/*
 * Runs a picture through three steps in sequence: slide in, hold, then slide on while fading. The
 * motions move the inner picture, so the message itself stays where its parent placed it. The
 * completion callback removes and disposes the message.
 */
#include "messages/GameMessage.hpp"

#include "animation/easing/Back.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "global/FrameClock.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

GameMessage::GameMessage(std::shared_ptr<platform::Texture> texture)
    : message(std::make_shared<platform::Image>(std::move(texture))) {
    setTouchable(false);
    message->setPivot(message->localWidth() / 2, message->localHeight() / 2);
    message->setY(-60);
    addChild(message);
}

void GameMessage::animateIn() {
    // The picture travels from x -100 to 0 in 0.5 s, waits 0.4 s, then goes on to 100 in 0.5 s,
    // about 1.4 s in all.
    message->setX(-100);
    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setObject(this);
    sequence->add(MotionUtil::getSlideX(message, 0, 0.5, &Back::easeOut));
    auto hold = std::make_shared<DelayMotion>();
    hold->setDuration(0.4);
    sequence->add(hold);
    auto leave = std::make_shared<GroupMotion>();
    leave->add(MotionUtil::getSlideX(message, 100, 0.5, &Quadratic::easeIn));
    leave->add(MotionUtil::getFadeTo(message, 0, 0.5));
    sequence->add(leave);
    // Only a weak pointer is captured, so this callback does not keep the word alive if the play
    // drops it early.
    sequence->setOnComplete([self = weak_from_this()] {
        if (auto word = self.lock()) {
            word->removeFromParent(true);
            word->dispose();
        }
    });
    addGameMotion(sequence);
}

} // namespace game
