#pragma once

#include "global/BroadcastDispatcher.hpp"
#include "menu/PauseButton.hpp"
#include "scenes/DefaultScene.hpp"
#include "scenes/TapArea.hpp"

#include <memory>

namespace game {

// The scene of a play. Until the gameplay engine serves the play and its HUD, it
// shows a HUD layer and leaves for the main menu on a tap.
class GameScene : public DefaultScene {
public:
    GameScene();
    ~GameScene() override;

    void onPause();
    void onResume();
    void restart();
    void destroy() override;
    // Puts onPause on the navigation stack (the scene's start and every resume).
    void pushPauseHandler();

    // The game lies 540 units high with its bottom on the visible bottom edge.
    static double gameY(double screenTop, double screenHeight);

    const std::shared_ptr<TapArea>& hud() const { return hud_; }

private:
    void init();
    void leave();

    std::shared_ptr<TapArea> hud_;
    std::shared_ptr<PauseButton> pauseButton_;
    BroadcastDispatcher::ListenerId deactivateListener_ = 0;
};

} // namespace game
