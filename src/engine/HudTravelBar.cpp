/*
 * Draws a 300-unit line and slides a marker and distance labels along it. Each label keeps its
 * distance in metres, and update() turns that into a place through positionOf() on every call, so
 * the labels follow when the game's maximum changes. playBlink() lays a brightness filter over the
 * whole bar for a moment.
 */
#include "engine/HudTravelBar.hpp"
#include "engine/CentrePivot.hpp"

#include "Application.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "engine/Game.hpp"
#include "global/FrameClock.hpp"
#include "global/TextureLookup.hpp"

namespace game {

HudTravelBar::HudTravelBar() {
    setTouchable(false);
    line = std::make_shared<platform::Image>(getTexture("hudDistanceLine"));
    line->setPivot(1, 2);
    line->setWidth(lineWidth + 4);
    addChild(line);
    target = std::make_shared<HudTravelTargetLabel>();
    targets.push_back(target);
    addChild(target);
    best = std::make_shared<HudTravelBestLabel>();
    addChild(best);
    marker = std::make_shared<platform::Image>(getTexture("hudDistanceMarkerButton"));
    centrePivot(*marker, 0.5, 0);
    marker->setPivotY(marker->pivotY() + 1);
    marker->setScale(0.6);
    marker->setY(2);
    addChild(marker);
}

double HudTravelBar::positionOf(double metres, double levelMax) {
    // 150 of 600 metres lies at 75; a maximum of zero puts everything at the left end instead of
    // dividing by it.
    return levelMax > 0 ? metres / levelMax * lineWidth : 0;
}

void HudTravelBar::update(const Game& game) {
    const double max = game.levelMax;
    auto ease = [max](platform::DisplayObject& object, double metres) {
        // From 0 towards 90 the calls reach 30, 50, then about 63, so the movement slows as it
        // nears.
        object.setX(object.x() + (positionOf(metres, max) - object.x()) / 3);
    };
    ease(*marker, Application::distance);
    ease(*best, game.bestDistance);
    for (const auto& label : targets)
        ease(*label, label->currentValue);
}

void HudTravelBar::addTarget(const std::shared_ptr<HudTravelTargetLabel>& label) {
    targets.push_back(label);
    addChild(label);
    target = label;
}

void HudTravelBar::playBlink() {
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    filter->setBrightness(1);
    setFilter(filter);
    blinkFilter = filter;
    auto motion = std::make_shared<NumberMotion>();
    motion->setObject(MotionKey(this));
    motion->setParameters(1, 0);
    motion->setStartDelay(0.1);
    motion->setDuration(0.2);
    std::weak_ptr<platform::ColorMatrixFilter> weakFilter = filter;
    // A shared pointer here would be stored in the motion's own callback and keep the motion
    // alive.
    NumberMotion* raw = motion.get();
    motion->setOnUpdate([weakFilter, raw] {
        if (auto f = weakFilter.lock())
            f->setBrightness(raw->getCurrentValue());
    });
    std::weak_ptr<platform::DisplayObject> weakBar = shared_from_this();
    motion->setOnComplete([weakBar, weakFilter] {
        auto f = weakFilter.lock();
        // A later blink may have put its own filter on the bar, so only the filter of this motion
        // is taken off.
        if (auto bar = std::dynamic_pointer_cast<HudTravelBar>(weakBar.lock());
            bar && f && bar->filter() == f) {
            bar->setFilter(nullptr);
            bar->blinkFilter.reset();
        }
        if (f)
            f->dispose();
    });
    addGameMotion(motion);
}

} // namespace game
