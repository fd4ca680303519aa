/*
 * Draws the cannon as six layered parts and moves them with timelines looked up by name. The
 * arrival and the leaving both go through play, which hands the timeline to the one shared
 * animation, plays the cannon sound and sets the completion. After that the frame clock calls
 * advanceTime for as long as the drawing is on the stage.
 */
#include "menu/shop/ShopCannonContainer.hpp"

#include "GameAudio.hpp"
#include "display/TimelineSource.hpp"
#include "engine/constants/SoundNames.hpp"
#include "global/FrameClock.hpp"
#include "global/GlobalServices.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/Log.hpp"

namespace game {

namespace {
std::shared_ptr<platform::Image> part(const char* texture) {
    auto image = std::make_shared<platform::Image>(getTexture(texture));
    if (image->texture()) {
        image->setPivot(image->texture()->width() / 2, image->texture()->height() / 2);
    }
    return image;
}
} // namespace

ShopCannonContainer::ShopCannonContainer()
    : doorBack(part("cannonDoorBack")), armBack(part("cannonArm")),
      gun(std::make_shared<ShopCannonGunImage>()), armFront(part("cannonArm")),
      armPin(part("cannonArmPin")), doorFront(part("cannonDoorFront")) {
    setTouchable(false);
    // The order of adding is the drawing order: the gun lies between the two arms, and the doors
    // are the rearmost and foremost parts.
    addChild(doorBack);
    addChild(armBack);
    addChild(gun);
    addChild(armFront);
    addChild(armPin);
    addChild(doorFront);
    animation_.addObject("doorBack", doorBack);
    animation_.addObject("armBack", armBack);
    animation_.addObject("gun", gun);
    animation_.addObject("armFront", armFront);
    animation_.addObject("armPin", armPin);
    animation_.addObject("doorFront", doorFront);
    auto frame = std::make_shared<platform::Quad>(MASK_WIDTH, MASK_HEIGHT);
    frame->setPosition(0, MASK_TOP);
    setMask(frame);
    // The clock is joined here and not in the constructor's body, because sharedAs needs a shared
    // owner and there is none during construction.
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

void ShopCannonContainer::play(const char* timelineName, std::function<void()> onComplete) {
    std::shared_ptr<platform::TimelineAnimation> timeline;
    if (GlobalServices::assets) {
        timeline = GlobalServices::assets->createTimelineAnimation(timelineName);
    }
    if (!timeline) {
        platform::logLine(std::string("shop cannon: no timeline ") + timelineName);
    }
    animation_.setSourceMovieClip(timeline ? makeTimelineSource(timeline) : nullptr);
    GameAudio::playSfxByName(SoundNames::sfx_cannon);
    if (timeline) {
        // Each play replaces the completion, so an arrival, which passes none, also drops that of
        // a leaving it cuts short.
        animation_.setOnComplete(std::move(onComplete));
    } else {
        // Nothing to play: the leaving ends at once, so a replacement still comes.
        animation_.setOnComplete(nullptr);
        if (onComplete) {
            onComplete();
        }
    }
}

void ShopCannonContainer::animateIn() {
    play(ANIMATE_IN, nullptr);
}

void ShopCannonContainer::animateOut(std::function<void()> onComplete) {
    play(ANIMATE_OUT, std::move(onComplete));
}

void ShopCannonContainer::advanceTime(double seconds) {
    if (!animation_.getIsComplete()) {
        // The completion may replace and dispose this drawing; keep it alive meanwhile.
        const auto self = shared_from_this();
        animation_.advanceTime(seconds);
    }
}

void ShopCannonContainer::dispose() {
    if (isDisposed()) {
        return;
    }
    removeAnimateable(this);
    // Cleared so that a disposed drawing can no longer report the end of its leaving.
    animation_.setOnComplete(nullptr);
    DisplayObjectContainer::dispose();
}

} // namespace game
