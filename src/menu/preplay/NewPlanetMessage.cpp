/*
 * Draws a two-line text over a glow and makes the whole badge pulse. Stage events add it to and
 * remove it from the frame clock, which calls advanceTime(), and that steps the pulse motion. The
 * motion is made in create() and dropped in dispose(), so a badge constructed directly shows but
 * doesn't pulse.
 */
#include "menu/preplay/NewPlanetMessage.hpp"

#include "animation/motion/SequenceMotion.hpp"
#include "constants/FontNames.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/TextField.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

std::shared_ptr<NewPlanetMessage> NewPlanetMessage::create() {
    auto badge = std::make_shared<NewPlanetMessage>();
    // The motion needs a shared pointer to the badge, which doesn't exist until construction has
    // finished.
    badge->pulse = MotionUtil::getScaleBounceLoop(badge, 0.1, 2);
    return badge;
}

NewPlanetMessage::NewPlanetMessage() {
    setTouchable(false);
    auto glow = std::make_shared<platform::Image>(getTexture("planetStarburst"));
    glow->setAlpha(0.5);
    glow->setWidth(120);
    glow->setHeight(44);
    // Half the size in each direction centres the glow on the badge's origin, so the pulse scales
    // about the middle. The text box below is centred the same way.
    glow->setPosition(-60, -22);
    addChild(glow);
    auto text = std::make_shared<platform::TextField>(130, 44, "NEW PLANET\nAVAILABLE",
                                                      FontNames::DARORIZU_EFFECTS, 14, 0xFFFF99);
    text->setPosition(-65, -22);
    addChild(text);
    // sharedAs() needs an owning shared pointer; that holds here because the listener runs on a
    // later stage event, not during construction.
    addEventListener(platform::Event::ADDED_TO_STAGE,
                     [this](platform::Event&) { addAnimatable(sharedAs<platform::Animatable>()); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE,
                     [this](platform::Event&) { removeAnimateable(this); });
}

// The elapsed time is ignored, so the pulse speed follows the frame rate.
void NewPlanetMessage::advanceTime(double) {
    if (pulse && !isDisposed()) {
        pulse->update();
    }
}

void NewPlanetMessage::dispose() {
    // Leaves the frame clock directly, without relying on a removal event, before the pulse is
    // dropped.
    removeAnimateable(this);
    pulse.reset();
    DisplayObjectContainer::dispose();
}

} // namespace game
