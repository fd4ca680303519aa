#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Texture.hpp"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Clock;
class Stage;
} // namespace platform

namespace game {

class MotionEngine;

// What the buttons and widgets need from the application shell: the app-wide motion
// engine, the frame clock, sound effects, textures by name, the screen bounds and the
// stage. The shell fills these in at start-up; tests fill in their own. Unset hooks
// make the calls below do nothing (a missing texture gives none).
class UiKitServices {
public:
    static std::function<std::shared_ptr<MotionEngine>()> motionEngine;
    static std::function<std::shared_ptr<platform::Clock>()> frameClock;
    static std::function<void(const std::string& name, double volume)> playSound;
    static std::function<std::shared_ptr<platform::Texture>(const std::string& name)> getTexture;
    static std::function<platform::Rectangle()> screenBounds;
    static std::function<std::shared_ptr<platform::Stage>()> stage;

    // Every hook back to unset.
    static void reset();

    static void addMotion(const MotionPtr& motion);
    static void removeMotion(const MotionPtr& motion);
    static void removeMotionObject(MotionKey target);
    static void addAnimatable(const std::shared_ptr<platform::Animatable>& object);
    static void removeAnimatable(const platform::Animatable* object);
    static void playSfx(const std::string& name, double volume = 1);
    static std::shared_ptr<platform::Texture> texture(const std::string& name);
    // The visible part of the design stage; the whole 800 x 500 when unset.
    static platform::Rectangle getScreenBounds();
    static platform::Point getScreenCenter();
    static std::shared_ptr<platform::Stage> getStage();
};

} // namespace game
