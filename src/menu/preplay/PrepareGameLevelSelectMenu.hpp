#pragma once

#include "global/BroadcastDispatcher.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/MenuOverlay.hpp"
#include "menu/preplay/PlanetRow.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace game {

class CanNotAffordMessage;
class ImageButton;
class IGameScene;

// The planet selection: the four planets in a row, unlocked with paw tokens, Next to
// the sub-level selection, and the way to the rewards screen. Build it with create().
class PrepareGameLevelSelectMenu : public platform::DisplayObjectContainer {
public:
    static constexpr double PLANET_SPACING = 139;
    static constexpr double ROW_WIDTH = 508;

    static std::shared_ptr<PrepareGameLevelSelectMenu> create(MenuHooksPtr hooks);
    // Only create() builds one: the screen needs to own itself while it builds.
    class Token {
        friend class PrepareGameLevelSelectMenu;
        Token() = default;
    };
    PrepareGameLevelSelectMenu(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;
    ~PrepareGameLevelSelectMenu() override;

    void setOnNextCallback(std::function<void()> callback) { nextCallback_ = std::move(callback); }
    void animateIn();
    // Follows the player's state: states, selection, labels and badges.
    void refresh();
    void onPlanetTapped(int id);
    // The rewards screen over a frozen scene; the frame waits out of the scene.
    void openBuyStuffMenu();
    void dispose() override;

    PlanetRow::Buttons planets;
    // The badges under planets 2 to 4.
    PlanetRow::Badges newPlanets;
    std::vector<std::shared_ptr<platform::Image>> planetLines;
    std::shared_ptr<platform::DisplayObjectContainer> menuContainer;
    std::shared_ptr<platform::Image> titleLabel;
    std::shared_ptr<ImageButton> nextButton;
    std::shared_ptr<ImageButton> earnCoinsButton;
    std::shared_ptr<CanNotAffordMessage> affordBuyMessage;

private:
    void build();
    void layout();
    void onUnlockRefused();
    void showGetStuffHint();
    // `hintDepth`: the navigation stack's length with the hint's entry on top, 0 for none.
    void openBuyStuffMenu(int hintDepth);

    std::function<void()> nextCallback_;
    platform::ListenerToken pawsListener_;
};

} // namespace game
