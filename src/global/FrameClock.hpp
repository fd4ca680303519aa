#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "animation/interfaces/MotionKey.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Geometry.hpp"
#include "platform/display/Stage.hpp"

#include <memory>

namespace game {

// Registration on the app's frame clock: once per object however often added;
// removing an object that is not registered does nothing.
void addAnimatable(const std::shared_ptr<platform::Animatable>& object);
void removeAnimateable(const platform::Animatable* object);
inline void removeAnimateable(const std::shared_ptr<platform::Animatable>& object) {
    removeAnimateable(object.get());
}

// Motions of the app-wide engine: they run on every frame, also while a play is paused.
void addMotion(const MotionPtr& motion);
void removeMotion(const MotionPtr& motion);
void removeMotionObject(MotionKey target);

// Motions of the play in progress; ignored when no play is in progress.
void addGameMotion(const MotionPtr& motion);
void removeGameMotionObject(MotionKey target);

// The visible part of the design stage; the same shared rectangle every call.
const platform::Rectangle& getScreenBounds();
// The centre of the design stage, (400, 250), whatever the screen.
const platform::Point& getScreenCenter();
// The top-level stage of the running display; none before start-up made it.
std::shared_ptr<platform::Stage> getNativeStage();

} // namespace game
