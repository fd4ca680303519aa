/*
 * Runs the best distance marker from its wait off screen to its farewell. While on the stage it is
 * stepped by the game's juggler. It first waits to come near the view and moves into its layer,
 * then waits for the pet to pass, then swaps the distance line for a new best message and plays
 * one motion sequence. When that sequence completes, the marker removes and disposes itself.
 */
#include "engine/BestDistanceBarMessage.hpp"

#include "animation/easing/Quadratic.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "effects/StarExplosion.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "platform/display/Event.hpp"
#include "utils/MotionUtil.hpp"

namespace game {

BestDistanceBarMessage::BestDistanceBarMessage() {
    setTouchable(false);
    info = std::make_shared<BestDistanceInfoContainer>();
    info->setPosition(92.5, 250);
    addChild(info);
    addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { joinClock(); });
    addEventListener(platform::Event::REMOVED_FROM_STAGE, [this](platform::Event&) {
        if (auto* game = Game::instance; game && game->juggler)
            game->juggler->remove(this);
        // Cleared so that a later return to the stage can join the juggler again.
        joined_ = false;
    });
}

void BestDistanceBarMessage::joinClock() {
    auto* game = Game::instance;
    if (disposed_ || !game || !game->juggler)
        return;
    // Not yet held by a shared_ptr: it joins when it is next added to the stage.
    auto self = weak_from_this().lock();
    if (!self)
        return;
    game->juggler->add(std::dynamic_pointer_cast<platform::Animatable>(self));
    joined_ = true;
}

// The passed time is not used here; the exit motion is driven through update, which takes no time.
void BestDistanceBarMessage::advanceTime(double) {
    if (disposed_)
        return;
    // Changing parents or leaving the last one may release the marker before this method is done.
    auto keepAlive = shared_from_this();
    auto* game = Game::instance;
    if (!game)
        return;
    if (!joined_)
        joinClock();
    if (!inBounds) {
        // World offset plus own x gives the screen x. With a width of 800 and a tile of 50, a
        // marker at 1840 in a world at -1000 stands at 840, which is under 850, so it joins.
        if (game->x() + x() < game->screenWidth + game->tileSize) {
            inBounds = true;
            if (auto layer = displayContainer.lock(); layer && parent() != layer.get())
                layer->addChild(keepAlive);
            // Moved out and cleared before the call, so it runs once even if the callback sets a
            // new one.
            if (auto joined = std::move(onJoinedLayer)) {
                onJoinedLayer = nullptr;
                joined();
            }
        }
        return;
    }
    // The state check makes the sound and the celebration happen once. pass sets PASSED, so the
    // exit motion gets its first update in this same step.
    if (state == WAITING && game->hasPlayer() && game->currentPlayer &&
        game->currentPlayer->x() > x()) {
        if (game->hooks.playSound)
            game->hooks.playSound("sfx_medal", 1.2);
        pass();
    }
    if (state == PASSED && goalAnimateOutMotion) {
        goalAnimateOutMotion->update();
        if (goalAnimateOutMotion->getIsComplete()) {
            removeFromParent();
            dispose();
        }
    }
}

// Builds the whole celebration up front: a delayed slide in with a star burst at its end, then a
// group that flickers, slides out and fades.
void BestDistanceBarMessage::pass() {
    state = PASSED;
    if (info) {
        info->removeFromParent();
        info->dispose();
        info.reset();
    }
    newBest = std::make_shared<NewBestRecordMessage>();
    newBest->setPosition(107, 92);
    addChild(newBest);

    auto sequence = std::make_shared<SequenceMotion>();
    sequence->setStartDelay(0.2);
    auto slideIn = MotionUtil::getSlideX(newBest, 467, 0.3, &Quadratic::easeIn);
    // The callbacks hold weak pointers, so the motion does not keep the message, its image or the
    // filter alive.
    std::weak_ptr<platform::DisplayObjectContainer> weakMessage = newBest;
    slideIn->setOnComplete([weakMessage] {
        auto message = weakMessage.lock();
        Game* running = Game::instance;
        if (!message || !running)
            return;
        // The burst steps on the game's juggler, not on this motion. Its 30 stars spread half as
        // far vertically as sideways.
        auto stars = std::make_shared<StarExplosion>(running->juggler, 1, 1.8, 1, 0.5, 30);
        stars->setPosition(40, 0);
        message->addChild(stars);
    });
    sequence->add(slideIn);

    auto group = std::make_shared<GroupMotion>();
    group->setStartDelay(0.3);
    flickerFilter_ = std::make_shared<platform::ColorMatrixFilter>();
    auto flicker = MotionUtil::getBrightnessFlicker(flickerFilter_, 0.1);
    std::weak_ptr<platform::ColorMatrixFilter> weakFilter = flickerFilter_;
    std::weak_ptr<platform::Image> weakImage = newBest->message;
    // The filter goes on the image only when the flicker starts, so the message slides in
    // unfiltered.
    flicker->setOnStart([weakFilter, weakImage] {
        if (auto image = weakImage.lock())
            image->setFilter(weakFilter.lock());
    });
    flicker->setOnComplete([weakFilter] {
        if (auto filter = weakFilter.lock())
            filter->setBrightness(1);
    });
    group->add(flicker);
    auto slideOut = MotionUtil::getSlideX(newBest, -223, 0.2);
    // Slide and fade both start 0.1 into the group, so they leave together after the flicker has
    // begun.
    slideOut->setStartDelay(0.1);
    group->add(slideOut);
    auto fade = MotionUtil::getFadeTo(newBest, 0, 0.2);
    fade->setStartDelay(0.1);
    group->add(fade);
    sequence->add(group);
    goalAnimateOutMotion = sequence;
}

void BestDistanceBarMessage::dispose() {
    if (disposed_)
        return;
    // Set first, so that joinClock and advanceTime do nothing from here on.
    disposed_ = true;
    if (auto* game = Game::instance; game && game->juggler)
        game->juggler->remove(this);
    if (goalAnimateOutMotion) {
        goalAnimateOutMotion->destroy();
        goalAnimateOutMotion.reset();
    }
    flickerFilter_.reset();
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
