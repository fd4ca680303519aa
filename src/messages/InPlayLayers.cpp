/*
 * Finds the clock and the display layers of in-play messages at the moment of the call. Nothing is
 * cached, so a result is good for the present game or scene only. The clock functions do nothing
 * without a game and its juggler, and both layer functions can return null, which callers have to
 * check.
 */
#include "messages/InPlayLayers.hpp"

#include "engine/Game.hpp"
#include "scenes/MainScene.hpp"

namespace game {

void addToGameClock(const std::shared_ptr<platform::Animatable>& object) {
    if (Game::instance && Game::instance->juggler) {
        Game::instance->juggler->add(object);
    }
}

void removeFromGameClock(const platform::Animatable* object) {
    if (Game::instance && Game::instance->juggler) {
        Game::instance->juggler->remove(object);
    }
}

std::shared_ptr<platform::DisplayObjectContainer> gameSceneLayer() {
    // The play's own scene first: a play starts while the loading scene is still current.
    if (Game::instance) {
        if (auto* parent = Game::instance->parent()) {
            // A parent that no shared_ptr owns locks to null here, and the current scene is used
            // instead.
            if (auto owned = std::static_pointer_cast<platform::DisplayObjectContainer>(
                    parent->weak_from_this().lock())) {
                return owned;
            }
        }
    }
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(MainScene::currentScene());
}

std::shared_ptr<platform::DisplayObjectContainer> sceneHolderLayer() {
    if (auto* holder = MainScene::instance()) {
        return std::static_pointer_cast<platform::DisplayObjectContainer>(
            holder->shared_from_this());
    }
    return nullptr;
}

} // namespace game
