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
    if (auto scene = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
            MainScene::currentScene())) {
        return scene;
    }
    if (Game::instance) {
        if (auto* parent = Game::instance->parent()) {
            return std::static_pointer_cast<platform::DisplayObjectContainer>(
                parent->shared_from_this());
        }
    }
    return nullptr;
}

std::shared_ptr<platform::DisplayObjectContainer> sceneHolderLayer() {
    if (auto* holder = MainScene::instance()) {
        return std::static_pointer_cast<platform::DisplayObjectContainer>(
            holder->shared_from_this());
    }
    return nullptr;
}

} // namespace game
