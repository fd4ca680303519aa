/*
 * Runs the end of a play as a chain of callbacks: the tally, the award if there is one, then the
 * post-play screens. Each step is handed the next one to call, so nothing here waits for an
 * animation.
 */
#include "wiring/PlayEndWiring.hpp"

#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/PlayTally.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "scenes/MainScene.hpp"
#include "scenes/StillPlayPicture.hpp"

#include <memory>
#include <utility>

namespace game {

void PlayEndWiring::wire(Game& game, ShowAward showAward,
                         std::function<void()> showPostGameScreen) {
    Game* self = &game;
    game.hooks.showResults = [self, showAward = std::move(showAward),
                              showPostGameScreen = std::move(showPostGameScreen)] {
        // The tally comes first, so the check below reads the session results as the tally leaves
        // them.
        PlayTally::tally(self->planet, self->subLevel);
        const auto& results = Application::sessionResults;
        if (results && !results->distanceGoals.empty()) {
            showAward(showPostGameScreen);
        } else {
            showPostGameScreen();
        }
    };
}

void PlayEndWiring::showAwardMessage(std::function<void()> done) {
    auto scene = MainScene::currentScene();
    // Without a scene nothing could play, so the chain goes on at once and the post-play screens
    // are still reached.
    if (!scene) {
        if (done) {
            done();
        }
        return;
    }
    auto message = std::make_shared<DistanceGoalReachedMessage>();
    // The message stores the callback below; a strong pointer in it would make the message hold
    // itself and never be freed.
    const std::weak_ptr<DistanceGoalReachedMessage> weak = message;
    // The message leaves before the post-play screens come, which then lie over the play.
    message->setOnComplete([weak, done = std::move(done)] {
        if (const auto shown = weak.lock()) {
            shown->removeFromParent(true);
        }
        if (done) {
            done();
        }
    });
    scene->addChild(message);
    StillPlayPicture::under(message);
    message->animateIn();
}

} // namespace game
