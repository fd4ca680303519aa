#pragma once

#include <functional>

namespace game {

class Game;

// The end of a play: the tally, then the award of the hats won when there is one, then
// the post-play screens that `showPostGameScreen` lays over the stopped play.
struct PlayEndWiring {
    using ShowAward = std::function<void(std::function<void()> done)>;
    static void wire(Game& game, ShowAward showAward, std::function<void()> showPostGameScreen);
    // Shows the award message on the current scene and calls `done` once it has played;
    // at once without a scene.
    static void showAwardMessage(std::function<void()> done);
};

} // namespace game
