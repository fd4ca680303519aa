/*
 * Centres the medal on the local origin and hangs the caption below it, so the whole group scales
 * and turns about the medal's centre. animateIn sets the starting pose and returns the entrance
 * without starting it.
 */
#include "messages/ObjectivesCompleteMessage.hpp"

#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionHideBeforeStartDelegate.hpp"
#include "constants/FontNames.hpp"
#include "constants/WorldConstants.hpp"
#include "messages/MessageArt.hpp"
#include "utils/MotionUtil.hpp"

#include <string>

namespace game {

ObjectivesCompleteMessage::ObjectivesCompleteMessage(int levelNum, int subLevelNum)
    : medal(centredMessageImage("objectiveMedal")),
      messageText(std::make_shared<platform::TextField>(
          10, 20,
          std::to_string(levelNum) + "-" + std::to_string(subLevelNum) + " All Sub-Quests Complete",
          FontNames::DARORIZU_EFFECTS, 13)) {
    setTouchable(false);
    addChild(medal);
    messageText->setAutoSize(platform::TextFieldAutoSize::Both);
    // Auto-size has to be on before the width is read. A caption 200 wide starts at x -100, and
    // under a medal 120 high it sits at y 70.
    messageText->setPosition(-messageText->width() / 2, medal->localHeight() / 2 + 10);
    addChild(messageText);
}

MotionPtr ObjectivesCompleteMessage::animateIn(double startDelay) {
    auto self = shared_from_this();
    // The starting pose, a tilt of 7 degrees at one and a half times full size, is set before the
    // motion is built.
    setRotation(-7 * WorldConstants::DEGREE_RADIANS);
    setScale(1.5);
    auto motion = MotionUtil::getScaleRotateBounceIn(self, 0.5);
    motion->setStartDelay(startDelay);
    motion->setDelegate(std::make_shared<MotionHideBeforeStartDelegate>(self));
    return motion;
}

} // namespace game
