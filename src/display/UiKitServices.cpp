#include "display/UiKitServices.hpp"

#include "animation/motion/MotionEngine.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/Stage.hpp"

namespace game {

std::function<std::shared_ptr<MotionEngine>()> UiKitServices::motionEngine;
std::function<std::shared_ptr<platform::Clock>()> UiKitServices::frameClock;
std::function<void(const std::string&, double)> UiKitServices::playSound;
std::function<std::shared_ptr<platform::Texture>(const std::string&)> UiKitServices::getTexture;
std::function<platform::Rectangle()> UiKitServices::screenBounds;
std::function<std::shared_ptr<platform::Stage>()> UiKitServices::stage;

void UiKitServices::reset() {
    motionEngine = nullptr;
    frameClock = nullptr;
    playSound = nullptr;
    getTexture = nullptr;
    screenBounds = nullptr;
    stage = nullptr;
}

void UiKitServices::addMotion(const MotionPtr& motion) {
    if (const auto engine = motionEngine ? motionEngine() : nullptr) {
        engine->addObject(motion);
    }
}

void UiKitServices::removeMotion(const MotionPtr& motion) {
    if (const auto engine = motionEngine ? motionEngine() : nullptr) {
        engine->removeObject(motion);
    }
}

void UiKitServices::removeMotionObject(MotionKey target) {
    if (const auto engine = motionEngine ? motionEngine() : nullptr) {
        engine->removeMotionObject(target);
    }
}

void UiKitServices::addAnimatable(const std::shared_ptr<platform::Animatable>& object) {
    if (const auto clock = frameClock ? frameClock() : nullptr) {
        clock->add(object);
    }
}

void UiKitServices::removeAnimatable(const platform::Animatable* object) {
    if (const auto clock = frameClock ? frameClock() : nullptr) {
        clock->remove(object);
    }
}

void UiKitServices::playSfx(const std::string& name, double volume) {
    if (playSound) {
        playSound(name, volume);
    }
}

std::shared_ptr<platform::Texture> UiKitServices::texture(const std::string& name) {
    return getTexture ? getTexture(name) : nullptr;
}

platform::Rectangle UiKitServices::getScreenBounds() {
    return screenBounds ? screenBounds() : platform::Rectangle{0, 0, 800, 500};
}

platform::Point UiKitServices::getScreenCenter() {
    const platform::Rectangle bounds = getScreenBounds();
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

std::shared_ptr<platform::Stage> UiKitServices::getStage() {
    return stage ? stage() : nullptr;
}

} // namespace game
