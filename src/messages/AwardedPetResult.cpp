/*
 * Stages the award of a hat to a pet as separate steps that the owner chains through the
 * onComplete callbacks or the returned motions. The pet and hat share a container, so they fly as
 * one, while the rays are a sibling that stays in place. The hat starts hidden and animateIn does
 * not show it; that takes a call to the hat's own animateIn.
 */
#include "messages/AwardedPetResult.hpp"

#include "GameAudio.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "constants/WorldConstants.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/FrameClock.hpp"
#include "messages/AwardedPetHatPlaces.hpp"
#include "messages/MessageMotions.hpp"
#include "platform/display/ColorMatrixFilter.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

namespace {

// Makes an empty group keyed on the given object. An empty callback is not installed.
std::shared_ptr<GroupMotion> groupOn(const void* object, std::function<void()> onComplete) {
    auto group = std::make_shared<GroupMotion>();
    group->setObject(MotionKey(object));
    if (onComplete) {
        group->setOnComplete(std::move(onComplete));
    }
    return group;
}

} // namespace

AwardedPetResult::AwardedPetResult(const std::string& petType, int hatType)
    : character(std::make_shared<AwardedPetCharacter>(petType)),
      hat(std::make_shared<AwardedPetHat>(hatType)), rays(std::make_shared<AwardedPetRays>()),
      container(std::make_shared<platform::DisplayObjectContainer>()) {
    setTouchable(false);
    // A pet without an entry in the table keeps its hat unturned at the container's origin.
    if (const AwardedPetHatPlace* place = awardedPetHatPlace(petType)) {
        hat->setPosition(place->x, place->y);
        hat->setRotation(place->degrees * WorldConstants::DEGREE_RADIANS);
    }
    hat->setVisible(false);
    container->addChild(character);
    container->addChild(hat);
    rays->setAlpha(0.45);
    // The rays go into this object rather than the container, but the container lands at 0, 0, so
    // the centre of the pet's picture is the same point in both.
    rays->setPosition(character->content->localWidth() / 2, character->content->localHeight() / 2);
    addChild(container);
    // The rays are not added yet, so the pivot is centred on the container alone.
    const platform::Rectangle bounds = getBounds(this);
    setPivot(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
}

MotionPtr AwardedPetResult::animateIn(std::function<void()> onComplete) {
    // Starts down and to the left; the two motions below bring the container back to its origin,
    // upright.
    container->setPosition(-200, 250);
    container->setRotation(15 * WorldConstants::DEGREE_RADIANS);
    auto group = groupOn(this, std::move(onComplete));
    group->add(moveTo(container, 0, 0, 0.3, &Back::easeOut));
    group->add(rotateTo(container, 0, 0.15, &Quadratic::easeIn));
    rays->setScale(0.8);
    auto raysIn = MotionUtil::getScale(rays, 1.3, 0.2, &Back::easeOut);
    // The rays appear at 0.25 s, just before the pet lands at 0.3 s, and finish growing at 0.45 s.
    raysIn->setStartDelay(0.25);
    raysIn->setOnStart([weak = weak_from_this()] {
        if (auto self = std::static_pointer_cast<AwardedPetResult>(weak.lock())) {
            // Index 0 puts the rays behind the container.
            self->addChildAt(self->rays, 0);
        }
    });
    group->add(raysIn);
    addMotion(group);
    return group;
}

MotionPtr AwardedPetResult::playHighlight(std::function<void()> onComplete) {
    GameAudio::playSfxByName(SoundNames::sfx_medal, 1.2);
    GameAudio::playSfxByName(SoundNames::sfx_crowd, 2);
    GameAudio::playSfxByName(SoundNames::sfx_unlockPet, 1.5);
    // This group is keyed on the container, whereas flying in and out are keyed on the whole
    // result.
    auto group = groupOn(container.get(), std::move(onComplete));
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    auto fade = MotionUtil::getBrightnessFadeOut(filter, 1, 0, 0.6, container);
    fade->setStartDelay(0);
    group->add(fade);
    addMotion(group);
    return group;
}

MotionPtr AwardedPetResult::animateOut(std::function<void()> onComplete) {
    // The rays do not travel with the container, so they are taken off before it leaves.
    rays->removeFromParent(true);
    auto group = groupOn(this, std::move(onComplete));
    auto leave = moveTo(container, 300, -250, 0.3, &Quadratic::easeIn);
    // A weak pointer is enough here: if the container is gone by then, there is nothing to take
    // off.
    leave->setOnComplete([weak = std::weak_ptr(container)] {
        if (auto moved = weak.lock()) {
            moved->removeFromParent();
        }
    });
    group->add(leave);
    group->add(rotateTo(container, 10 * WorldConstants::DEGREE_RADIANS, 0.2, &Quadratic::easeIn));
    // A group's end delay counts from its start: the pet's 0.3 s leave plus 0.5 s.
    group->setEndDelay(0.8);
    addMotion(group);
    return group;
}

} // namespace game
