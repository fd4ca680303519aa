/*
 * Drives a colour filter on the object from a number motion that runs from 1 down to 0.
 */
#include "menu/shop/ShopBrightnessIn.hpp"

#include "animation/easing/Quadratic.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "global/FrameClock.hpp"
#include "platform/display/ColorMatrixFilter.hpp"

namespace game {

void playShopBrightnessIn(const std::shared_ptr<platform::DisplayObject>& object, double duration) {
    auto filter = std::make_shared<platform::ColorMatrixFilter>();
    filter->setBrightness(1);
    object->setFilter(filter);
    auto motion = std::make_shared<NumberMotion>();
    motion->setParameters(1, 0);
    motion->setDuration(duration);
    motion->setEaseEquation(Quadratic::easeIn);
    motion->setObject(object.get());
    NumberMotion* raw = motion.get();
    // A raw pointer, since a motion whose own callback shared it would keep itself alive.
    motion->setOnUpdate([filter, raw] { filter->setBrightness(raw->getCurrentValue()); });
    const std::weak_ptr<platform::DisplayObject> weak = object;
    motion->setOnComplete([weak, filter] {
        // A filter set on the object in the meantime is someone else's and stays.
        if (auto target = weak.lock(); target && target->filter() == filter) {
            target->setFilter(nullptr);
        }
    });
    addMotion(motion);
}

} // namespace game
