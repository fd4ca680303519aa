/*
 * Installs the hooks called at the end of a play; the award hook looks up the current scene only
 * when it fires.
 */
#include "scenes/PostPlayScreens.hpp"

#include "engine/PlayFlowHooks.hpp"
#include "menu/PostGameScreen.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "scenes/MainScene.hpp"

#include <memory>
#include <utility>

namespace game {

void installPostPlayScreens() {
    PlayFlowHooks::showPostGameScreen = [] { PostGameScreen::showInCurrentScene(); };
    PlayFlowHooks::showAwardMessage = [](std::function<void()> done) {
        auto scene = MainScene::currentScene();
        if (!scene) {
            // With no scene to carry the message, completion is reported at once so that the
            // caller's sequence still moves on.
            if (done) {
                done();
            }
            return;
        }
        auto message = std::make_shared<DistanceGoalReachedMessage>();
        message->setOnComplete(std::move(done));
        scene->addChild(message);
        message->animateIn();
    };
}

} // namespace game
