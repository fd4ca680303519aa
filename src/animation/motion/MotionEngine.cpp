#include "animation/motion/MotionEngine.hpp"

#include <utility>

namespace game {

MotionEngine::MotionEngine(std::weak_ptr<platform::Clock> frameClock)
    : clock(std::move(frameClock)), objects(60) {}

void MotionEngine::pause() {
    isPaused = true;
    stop();
}

void MotionEngine::resume() {
    isPaused = false;
    start();
}

void MotionEngine::addObject(const MotionPtr& motion) {
    objects.addObject(motion);
    start();
}

void MotionEngine::removeMotionObject(MotionKey target) {
    objects.removeMotionObject(target);
}

void MotionEngine::removeObject(const IMotion* motion) {
    if (motion == nullptr) {
        return;
    }
    objects.removeObject(motion);
    if (objects.getIsEmpty()) {
        stop();
    }
}

void MotionEngine::removeAll() {
    objects.removeAll();
    stop();
}

void MotionEngine::advanceTime(double seconds) {
    if (isPaused) {
        return;
    }
    objects.deltaTime = seconds;
    objects.update();
}

void MotionEngine::destroy() {
    objects.destroy();
    stop();
}

void MotionEngine::start() {
    if (isRunning) {
        return;
    }
    isRunning = true;
    const auto frameClock = clock.lock();
    const auto self = weak_from_this().lock();
    if (frameClock && self) {
        frameClock->add(self);
    }
}

void MotionEngine::stop() {
    if (!isRunning) {
        return;
    }
    isRunning = false;
    if (const auto frameClock = clock.lock()) {
        frameClock->remove(this);
    }
}

} // namespace game
