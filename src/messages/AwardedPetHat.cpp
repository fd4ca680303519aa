/*
 * Shows a hat picture by its number and plays its landing. animateIn also makes the hat visible,
 * so its owner can keep it hidden until then.
 */
#include "messages/AwardedPetHat.hpp"

#include "animation/easing/Bounce.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "constants/WorldConstants.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "messages/MessageArt.hpp"
#include "messages/MessageMotions.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

AwardedPetHat::AwardedPetHat(int hatType) {
    auto texture = getTexture("character_hats_" + std::to_string(hatType));
    // A hat number without a texture falls back to the "empty" message image, so content is still
    // built from a picture.
    content = texture ? std::make_shared<platform::Image>(texture) : messageImage("empty");
    const double w = content->localWidth();
    const double h = content->localHeight();
    content->setPivot(w / 2, h / 2);
    content->setPosition(w / 2, h / 2);
    addChild(content);
}

MotionPtr AwardedPetHat::animateIn(std::function<void()> onComplete) {
    setVisible(true);
    // The starting pose is set on each call, so the landing can be replayed. The turn ends at 0.2
    // s, before the bouncing scale at 0.3 s.
    content->setScale(2);
    content->setRotation(25 * WorldConstants::DEGREE_RADIANS);
    auto group = std::make_shared<GroupMotion>();
    group->setObject(this);
    group->add(MotionUtil::getScale(content, 1, 0.3, &Bounce::easeOut));
    group->add(rotateTo(content, 0, 0.2));
    if (onComplete) {
        group->setOnComplete(std::move(onComplete));
    }
    addMotion(group);
    return group;
}

} // namespace game
