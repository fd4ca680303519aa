#pragma once

#include "global/BroadcastDispatcher.hpp"
#include "menu/MenuHooks.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ListenerToken.hpp"
#include "utils/NavigationEntry.hpp"

#include <functional>
#include <memory>

namespace game {

class BackControl;
class LevelSelectInventoryLabel;
class PrepareGameLevelSelectMenu;
class PrepareGameSubLevelSelectMenu;

// The frame of the pre-play screens: a black backdrop, the shop button and the wallet,
// and either the planet selection or the sub-level selection. Launch hands over to the
// loading scene's start handler. Build it with create().
class PrepareGameScreen : public platform::DisplayObjectContainer {
public:
    static constexpr double MENU_TOP = 75;

    static std::shared_ptr<PrepareGameScreen> create(MenuHooksPtr hooks);
    // Only create() builds one: the screen needs to own itself while it builds.
    class Token {
        friend class PrepareGameScreen;
        Token() = default;
    };
    PrepareGameScreen(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;
    ~PrepareGameScreen() override;

    void setStartCallback(std::function<void()> callback) { startCallback_ = std::move(callback); }
    // Nothing when the planet selection already shows; pushes nothing.
    void showLevelMenu();
    // Nothing when the sub-level selection already shows; otherwise pushes the way back.
    void showSubLevelMenu();
    void onLaunch();
    // The shop over the frozen scene; the frame waits out of the scene, still listening.
    void openShop();
    void dispose() override;

    std::shared_ptr<PrepareGameLevelSelectMenu> levelSelectMenu() const { return levelMenu_; }
    std::shared_ptr<PrepareGameSubLevelSelectMenu> subLevelSelectMenu() const {
        return subLevelMenu_;
    }
    std::shared_ptr<platform::DisplayObject> currentMenu() const;

    ShopButtonSlot shopButton;
    std::shared_ptr<LevelSelectInventoryLabel> inventoryLabel;
    // The desktop's way back from both sub-menus.
    std::shared_ptr<BackControl> backControl;

private:
    void build();
    void removeCurrentMenu();
    void placeMenu(platform::DisplayObject& menu) const;
    void updateCoins();
    void updatePaws();

    std::shared_ptr<PrepareGameLevelSelectMenu> levelMenu_;
    std::shared_ptr<PrepareGameSubLevelSelectMenu> subLevelMenu_;
    std::function<void()> startCallback_;
    platform::ListenerToken coinsListener_;
    platform::ListenerToken pawsListener_;
    // The step back to the planet selection, on the stack while the sub-level selection
    // shows.
    NavigationEntry backToPlanets_;
};

} // namespace game
