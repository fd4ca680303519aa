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
std::string metres(double value) {
    return std::to_string(static_cast<long long>(std::floor(value))) + "m";
}
} // namespace

GameStartMessage::GameStartMessage()
    : background(std::make_shared<platform::Quad>(10, 10, 0x000000)),
      contentContainer(std::make_shared<platform::DisplayObjectContainer>()) {
    setTouchable(false);
    const platform::Rectangle& bounds = getScreenBounds();
    background->setLocalSize(bounds.width, bounds.height);
    background->setPosition(bounds.x, bounds.y);
    addChild(background);

    const int level = static_cast<int>(Application::currentLevel);
    const int sub = static_cast<int>(Application::currentSubLevel);
    auto title = std::make_shared<platform::TextField>(
        10, 10, Application::getLevelName(level, sub), FontNames::DARORIZU_EFFECTS, 35);
    title->setAutoSize(platform::TextFieldAutoSize::Both);
    contentContainer->addChild(title);

    std::shared_ptr<platform::DisplayObjectContainer> line;
    if (Application::getHasTargetDistances(level, sub)) {
        line = makeDistanceLine("To Pass Level", "distanceObjectiveIcon",
                                metres(Application::getSubLevelDistanceTarget(level, sub)));
    } else if (Application::getHasBestDistance(level, sub)) {
        line = makeDistanceLine("Best Distance", "bestDistanceIcon",
                                metres(Application::getBestDistance(level, sub)));
    }
    double contentWidth = title->width();
    if (line) {
        line->setY(50);
        contentWidth = std::max(contentWidth, line->width());
        line->setX((contentWidth - line->width()) / 2);
        contentContainer->addChild(line);
    }
    title->setX((contentWidth - title->width()) / 2);

    const platform::Rectangle content = contentContainer->getBounds(contentContainer.get());
    contentContainer->setPivot(content.x + content.width / 2, content.y + content.height / 2);
    contentY = bounds.y + bounds.height - 75;
    contentContainer->setPosition(getScreenCenter().x, contentY);
    addChild(contentContainer);

    addEventListener(platform::Event::ADDED, [this](platform::Event&) { joinGameClock(); });
}

void GameStartMessage::joinGameClock() {
    if (!isDisposed()) {
        addToGameClock(std::dynamic_pointer_cast<platform::Animatable>(shared_from_this()));
    }
}

void GameStartMessage::animateIn() {
    joinGameClock();
    contentContainer->setY(contentY + 50);
    contentContainer->setAlpha(0);
    addGameMotion(MotionUtil::getSlideYFadeIn(contentContainer, contentY, 0.6));

    background->setAlpha(1);
    auto fade = MotionUtil::getFadeTo(background, 0, 1);
    fade->setStartDelay(1);
    fade->setDelegate(std::make_shared<MotionRemoveFromDisplayDelegate>(background, true));
    addGameMotion(fade);
}

void GameStartMessage::advanceTime(double seconds) {
    if (isDisposed()) {
        return;
    }
    shownTime += seconds;
    const bool petFired = Game::instance && Game::instance->currentPlayer;
    if (!animatedOut && (petFired || shownTime > SHOWN_SECONDS)) {
        animateOut();
    }
}

void GameStartMessage::animateOut() {
    animatedOut = true;
    auto exit = std::make_shared<GroupMotion>();
    exit->setObject(this);
    exit->add(MotionUtil::getSlideY(shared_from_this(), y() + 20, 0.3));
    exit->add(MotionUtil::getFadeTo(shared_from_this(), 0, 0.3));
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
    removeFromGameClock(this);
    platform::DisplayObjectContainer::dispose();
}

} // namespace game
