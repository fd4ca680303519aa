/*
 * Shows the prompt picture and bounces its scale. It joins the game's clock on reaching the stage
 * and leaves it on removal or dispose, and each clock step updates the motion once, whatever time
 * has passed.
 */
#include "engine/ClickToFireMessage.hpp"
#include "engine/CentrePivot.hpp"

#include "animation/motion/ScaleBounceMotion.hpp"
#include "engine/Game.hpp"
#include "global/TextureLookup.hpp"
#include "platform/display/Event.hpp"

namespace game {

ClickToFireMessage::ClickToFireMessage() {
    setTouchable(false);
    image = std::make_shared<platform::Image>(getTexture("cannonClickToFireMessage"));
    centrePivot(*image);
    // A pivot 15 units higher draws the picture lower by 15 * 0.8 = 12 units.
    image->setPivotY(image->pivotY() - 15);
    image->setScale(0.8);
    addChild(image);
    bounce = std::make_shared<ScaleBounceMotion>(image, 0.25);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) {
        if (auto* game = Game::instance; game && game->juggler && !disposed_)
            game->juggler->add(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) {
        if (auto* game = Game::instance; game && game->juggler)
            game->juggler->remove(this);
    });
}

void ClickToFireMessage::advanceTime(double) {
    if (!disposed_ && bounce)
        bounce->update();
}

void ClickToFireMessage::dispose() {
    if (disposed_)
        return;
    disposed_ = true;
    if (auto* game = Game::instance; game && game->juggler)
        game->juggler->remove(this);
    // The motion was given the image, so it is ended before the base class is disposed.
    if (bounce) {
        bounce->destroy();
        bounce.reset();
    }
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
