#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// Where the in-play messages live: the running game's own clock, and the game scene
// (the current scene during a play, else the game's parent). None between plays.
void addToGameClock(const std::shared_ptr<platform::Animatable>& object);
void removeFromGameClock(const platform::Animatable* object);
std::shared_ptr<platform::DisplayObjectContainer> gameSceneLayer();
// The scene holder, where messages over the menus lie; none before start-up made it.
std::shared_ptr<platform::DisplayObjectContainer> sceneHolderLayer();

} // namespace game
