/*
 * Ties one MotionList to the frame clock: adding a motion or resuming registers the engine, each
 * tick hands its seconds to the list unless paused, and stop unregisters it. isRunning_ turns
 * repeated starts and stops into no-ops.
 */
#include "animation/motion/MotionEngine.hpp"

#include <utility>

namespace game {

MotionEngine::MotionEngine(std::weak_ptr<platform::Clock> frameClock)
    : clock_(std::move(frameClock)), objects_(60) {}

void MotionEngine::pause() {
    isPaused_ = true;
    stop();
}

void MotionEngine::resume() {
    isPaused_ = false;
    start();
}

void MotionEngine::addObject(const MotionPtr& motion) {
    objects_.addObject(motion);
    start();
}

void MotionEngine::removeMotionObject(MotionKey target) {
    objects_.removeMotionObject(target);
}

void MotionEngine::removeObject(const IMotion* motion) {
    if (motion == nullptr) {
        return;
    }
    objects_.removeObject(motion);
    if (objects_.getIsEmpty()) {
        stop();
    }
}

void MotionEngine::removeAll() {
    objects_.removeAll();
    stop();
}

void MotionEngine::advanceTime(double seconds) {
    if (isPaused_) {
        return;
    }
    // update multiplies deltaTime by frameSpeed, which stays 1 here since getObjects exposes the
    // list only as const.
    objects_.deltaTime = seconds;
    objects_.update();
}

void MotionEngine::destroy() {
    objects_.destroy();
    stop();
}

void MotionEngine::start() {
    if (isRunning_) {
        return;
    }
    isRunning_ = true;
    const auto frameClock = clock_.lock();
    // Gives null when no shared_ptr owns the engine, where shared_from_this would throw.
    const auto self = weak_from_this().lock();
    if (frameClock && self) {
        frameClock->add(self);
    }
}

void MotionEngine::stop() {
    if (!isRunning_) {
        return;
    }
    isRunning_ = false;
    if (const auto frameClock = clock_.lock()) {
        frameClock->remove(this);
    }
}

} // namespace game
