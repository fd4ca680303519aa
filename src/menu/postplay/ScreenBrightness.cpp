/*
 * Animates a display object's brightness by pairing a colour filter with a number motion. Each
 * motion update copies the current value into the filter, and the caller gets the motion back
 * unstarted. The filter goes on either at once or in the start callback, and can come off again in
 * the completion callback.
 */
#include "menu/postplay/ScreenBrightness.hpp"

#include "platform/display/ColorMatrixFilter.hpp"

namespace game {

std::shared_ptr<NumberMotion>
ScreenBrightness::fade(const std::shared_ptr<platform::DisplayObject>& object, double from,
                       double to, double duration, double startDelay, const IEase& ease,
                       bool removeAtEnd, bool attachAtStart) {
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    filter->setBrightness(from);
    auto motion = std::make_shared<NumberMotion>();
    motion->setParameters(from, to);
    motion->setDuration(duration);
    motion->setStartDelay(startDelay);
    motion->setEaseEquation(ease);
    if (attachAtStart) {
        // A weak pointer, so a waiting motion doesn't keep the object alive; if it's gone by then,
        // nothing is attached.
        motion->setOnStart([filter, weak = std::weak_ptr<platform::DisplayObject>(object)] {
            if (const auto target = weak.lock()) {
                target->setFilter(filter);
            }
        });
    } else {
        object->setFilter(filter);
    }
    const NumberMotion* raw = motion.get();
    // The callback is stored in the motion itself, so a shared pointer here would be a cycle that
    // keeps the motion alive.
    motion->setOnUpdate([raw, filter] { filter->setBrightness(raw->getCurrentValue()); });
    if (removeAtEnd) {
        motion->setOnComplete([filter, weak = std::weak_ptr<platform::DisplayObject>(object)] {
            const auto target = weak.lock();
            // A later fade may have put its own filter on the object; only this fade's filter is
            // taken off.
            if (target && target->filter() == filter) {
                target->setFilter(nullptr);
            }
            filter->dispose();
        });
    }
    return motion;
}

} // namespace game
