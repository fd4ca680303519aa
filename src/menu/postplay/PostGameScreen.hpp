#pragma once

#include "interfaces/IMenuScreen.hpp"
#include "menu/MenuHooks.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Quad.hpp"

#include <memory>

namespace game {

// The post-play flow over a stopped, tallied play: the sub-quest awards, then the results,
// from which the player opens the shop or retries. Each forward step pushes its way back
// on the navigation stack; a retry leads through a new loading scene to the pre-play
// screens. Build it with create(); it lives as long as the game scene.
class PostGameScreen : public platform::DisplayObjectContainer {
public:
    enum class State { Awards, Results, Shop, Gone };

    static std::shared_ptr<PostGameScreen> create(MenuHooksPtr hooks);
    // What the tally does once the play is saved: a new controller on top of the current
    // scene (the game scene). None when there is no scene.
    static std::shared_ptr<PostGameScreen> showInCurrentScene(MenuHooksPtr hooks);
    class Token {
        friend class PostGameScreen;
        Token() = default;
    };
    PostGameScreen(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;

    void showObjectives();
    void onShowResults();
    void showGameResults();
    void onShop();
    void showShop();
    void onRetry();
    void dispose() override;

    // Where a retry leads: the planet selection once the play passed a target and every
    // target of its planet is passed, else the sub-level selection.
    static bool retryLeadsToPlanetSelection();

    State getState() const { return state_; }
    const std::shared_ptr<platform::DisplayObject>& getCurrentView() const { return currentView_; }

    std::shared_ptr<platform::Quad> background;

private:
    using Step = void (PostGameScreen::*)();
    // Exits the current screen, then disposes it and takes the step, unless the flow has
    // gone in the meantime.
    void exitCurrentThen(Step step);
    void place(platform::DisplayObject& screen) const;

    std::shared_ptr<platform::DisplayObject> currentView_;
    IMenuScreen* currentMenu_ = nullptr;
    State state_ = State::Awards;
    // A new one for every screen: an exit that completes after a newer step finds it stale.
    std::uint64_t generation_ = 0;
};

} // namespace game
