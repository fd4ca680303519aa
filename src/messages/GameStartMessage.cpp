/*
 * Builds a black cover and a centred block holding the level name and, when there is one, a
 * distance line. Adding the message to a parent puts it on the game's clock; animateIn then raises
 * the block and fades the cover. advanceTime counts the time shown and starts the exit once, and
 * the exit's callback removes and disposes the message. The entrance and exit run as game motions,
 * separate from the time counted in advanceTime.
 */
#include "messages/GameStartMessage.hpp"

#include "Application.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "callbacks/MotionRemoveFromDisplayDelegate.hpp"
#include "constants/FontNames.hpp"
#include "engine/Game.hpp"
#include "global/FrameClock.hpp"
#include "messages/DistanceLine.hpp"
#include "messages/InPlayLayers.hpp"
#include "platform/display/TextField.hpp"
#include "utils/MotionUtil.hpp"

#include <cmath>

namespace game {

namespace {
// Rounds down, so a distance not yet reached is not shown: 1234.9 gives "1234m".
std::string metres(double value) {
    return std::to_string(static_cast<long long>(std::floor(value))) + "m";
}
} // namespace

GameStartMessage::GameStartMessage()
    : background_(std::make_shared<platform::Quad>(10, 10, 0x000000)),
      contentContainer_(std::make_shared<platform::DisplayObjectContainer>()) {
    setTouchable(false);
    const platform::Rectangle& bounds = getScreenBounds();
    background_->setLocalSize(bounds.width, bounds.height);
    background_->setPosition(bounds.x, bounds.y);
    addChild(background_);

    const int level = static_cast<int>(Application::currentLevel);
    const int sub = static_cast<int>(Application::currentSubLevel);
    auto title = std::make_shared<platform::TextField>(
        10, 10, Application::getLevelName(level, sub), FontNames::DARORIZU_EFFECTS, 35);
    title->setAutoSize(platform::TextFieldAutoSize::Both);
    contentContainer_->addChild(title);

    std::shared_ptr<platform::DisplayObjectContainer> line;
    // A target distance takes precedence over the best distance. When the sub-level has neither,
    // line stays null and the title stands alone.
    if (Application::getHasTargetDistances(level, sub)) {
        line = makeDistanceLine("To Pass Level", "distanceObjectiveIcon",
                                metres(Application::getSubLevelDistanceTarget(level, sub)));
    } else if (Application::getHasBestDistance(level, sub)) {
        line = makeDistanceLine("Best Distance", "bestDistanceIcon",
                                metres(Application::getBestDistance(level, sub)));
    }
    // The wider of the two sets the block's width and the other is centred in it: a title of 200
    // over a line of 300 gives the title x 50 and the line x 0.
    double contentWidth = title->width();
    if (line) {
        line->setY(50);
        contentWidth = std::max(contentWidth, line->width());
        line->setX((contentWidth - line->width()) / 2);
        contentContainer_->addChild(line);
    }
    title->setX((contentWidth - title->width()) / 2);

    // Measured once the children are in place; the pivot at the middle lets one position centre
    // the block on the screen.
    const platform::Rectangle content = contentContainer_->getBounds(contentContainer_.get());
    contentContainer_->setPivot(content.x + content.width / 2, content.y + content.height / 2);
    // The resting height, 75 units above the screen's bottom edge, is kept because animateIn
    // starts from an offset to it and slides back.
    contentY_ = bounds.y + bounds.height - 75;
    contentContainer_->setPosition(getScreenCenter().x, contentY_);
    addChild(contentContainer_);

    addEventListener(platform::Event::ADDED, [this](platform::Event&) { joinGameClock(); });
}

// Reached from both the ADDED event and animateIn. It needs the message to be owned by a shared
// pointer.
void GameStartMessage::joinGameClock() {
    if (!isDisposed()) {
        addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    }
}

void GameStartMessage::animateIn() {
    joinGameClock();
    // The block starts 50 units lower and transparent, then rises to its resting height in 0.6 s.
    contentContainer_->setY(contentY_ + 50);
    contentContainer_->setAlpha(0);
    addGameMotion(MotionUtil::getSlideYFadeIn(contentContainer_, contentY_, 0.6));

    background_->setAlpha(1);
    auto fade = MotionUtil::getFadeTo(background_, 0, 1);
    // The screen stays black for 1 s and then clears over another second, so the block is already
    // in place when the view opens.
    fade->setStartDelay(1);
    fade->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(background_, true));
    addGameMotion(fade);
}

void GameStartMessage::advanceTime(double seconds) {
    if (isDisposed()) {
        return;
    }
    shownTime_ += seconds;
    // A current player in the game counts as the first pet having been fired.
    const bool petFired = Game::instance && Game::instance->currentPlayer;
    // The flag keeps the exit from starting again on later ticks, which still arrive while the
    // exit runs.
    if (!animatedOut_ && (petFired || shownTime_ > SHOWN_SECONDS)) {
        animateOut();
    }
}

void GameStartMessage::animateOut() {
    animatedOut_ = true;
    auto exit = std::make_shared<GroupMotion>();
    exit->setObject(this);
    // The exit moves and fades the whole message, so a cover that has not finished clearing goes
    // with it.
    exit->add(MotionUtil::getSlideY(shared_from_this(), y() + 20, 0.3));
    exit->add(MotionUtil::getFadeTo(shared_from_this(), 0, 0.3));
    // Captured weakly, so the callback does nothing if the message was destroyed before the exit
    // ended.
    exit->setOnComplete([self = weak_from_this()] {
        if (auto banner = self.lock()) {
            banner->removeFromParent(true);
            banner->dispose();
        }
    });
    addGameMotion(exit);
}

void GameStartMessage::dispose() {
    if (isDisposed()) {
        return;
    }
    // The clock is left before the base class tears down the children, so no further tick is asked
    // for.
    removeFromGameClock(this);
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
