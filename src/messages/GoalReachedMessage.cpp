/*
 * Stacks a band, a title and a distance line into a banner and animates its entrance. animateIn
 * handles the band and title only; goalInfo is public and stays hidden until its own animateIn is
 * called, usually from the completion callback given here. The delays inside the group are what
 * put the title after the band.
 */
#include "messages/GoalReachedMessage.hpp"

#include "animation/easing/Bounce.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/FontNames.hpp"
#include "constants/WorldConstants.hpp"
#include "global/FrameClock.hpp"
#include "messages/MessageMotions.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

GoalReachedMessage::GoalReachedMessage()
    : background(std::make_shared<GoalInfoBackground>()),
      titleTextField(std::make_shared<platform::TextField>(368, 59, "Checkpoint",
                                                           FontNames::DARORIZU, 42, 0x000000)),
      goalInfo(std::make_shared<DistanceGoalInfo>()) {
    setTouchable(false);
    addChild(background);
    // The pivot at the title's middle makes it grow and turn about its centre; the position adds
    // the same half height, so its top edge stays at y 7.
    titleTextField->setPivot(368.0 / 2, 59.0 / 2);
    titleTextField->setPosition(400, 7 + 59.0 / 2);
    addChild(titleTextField);
    goalInfo->setPosition(400, 7 + 59 + 16);
    addChild(goalInfo);
    // The pivot comes from the finished layout, so it must follow the last addChild; the banner
    // then opens around its middle and is positioned by it.
    const platform::Rectangle bounds = getBounds(this);
    setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

// Sets the starting pose at once and returns the motion already running. The banner must be owned
// by a shared pointer. onComplete fires when the whole group ends, not when the band is open.
MotionPtr GoalReachedMessage::animateIn(double startDelay, std::function<void()> onComplete) {
    auto self = shared_from_this();
    // Only the height is reduced, so the banner springs open vertically while the title starts
    // enlarged and tilted by 5 degrees.
    setScaleY(0.4);
    titleTextField->setScale(1.5);
    titleTextField->setRotation(-5 * WorldConstants::DEGREE_RADIANS);

    auto group = std::make_shared<GroupMotion>();
    group->setObject(this);
    group->setStartDelay(startDelay);
    auto grow = std::make_shared<Scale2Motion>();
    grow->setDisplayObject(self);
    grow->setParameters(1, 1);
    grow->setDuration(0.4);
    grow->setEaseEquation(Elastic::easeOut);
    // With startDelay 0 the band opens from 0.3 to 0.7 s and the title starts at 0.7 s; it is
    // straight at 0.9 s and at full rest at 1.1 s, which ends the group.
    grow->setStartDelay(0.3);
    grow->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(self));
    group->add(grow);

    auto title = std::make_shared<GroupMotion>();
    title->setObject(titleTextField);
    title->setStartDelay(0.7);
    // Keeps the enlarged, tilted title out of sight while the band is still opening.
    title->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(titleTextField));
    title->add(MotionUtil::getScale(titleTextField, 1, 0.4, &Bounce::easeOut));
    title->add(rotateTo(titleTextField, 0, 0.2, &Quadratic::easeIn));
    group->add(title);
    if (onComplete) {
        group->setOnComplete(std::move(onComplete));
    }
    addMotion(group);
    return group;
}

} // namespace game
