#pragma once

#include "engine/Game.hpp"
#include "engine/Hud.hpp"
#include "global/BroadcastDispatcher.hpp"
#include "platform/display/ListenerToken.hpp"
#include "scenes/DefaultScene.hpp"
#include "wiring/PlayShellHooks.hpp"

#include <memory>

namespace game {

// The scene of a play: the game with its HUD above it.
class GameScene : public DefaultScene {
public:
    // Builds the HUD and the play and starts it; the scene must be owned for that. Every
    // play of the scene takes what it needs of the screens around it from `shell`.
    static std::shared_ptr<GameScene> create(PlayShellHooks shell);
    explicit GameScene(PlayShellHooks shell);
    ~GameScene() override;

    // Opens the pause panel while the play runs; false (and nothing done) otherwise.
    bool onPause();
    // A resume that lets the play run again: back pauses once more.
    void onResume();
    void restart();
    void destroy() override;
    // Puts onPause on the navigation stack (the scene's start and every resume).
    void pushPauseHandler();

    // The game lies 540 units high with its bottom on the visible bottom edge.
    static double gameY(double screenTop, double screenHeight);

    const std::shared_ptr<Hud>& hud() const { return hud_; }
    const PlayShellHooks& shellHooks() const { return shell_; }
    const std::shared_ptr<Game>& game() const { return game_; }

private:
    void build();
    void init();

    void disposePlay();

    PlayShellHooks shell_;
    std::shared_ptr<Hud> hud_;
    std::shared_ptr<Game> game_;
    platform::ListenerToken deactivateListener_;
};

} // namespace game
