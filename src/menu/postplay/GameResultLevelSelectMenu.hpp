#pragma once

#include "global/BroadcastDispatcher.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/preplay/PlanetRow.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>
#include <vector>

namespace game {

class CanNotAffordMessage;
class GroupMotion;

// The planet panel of the results screen: choose the planet of the next play, or unlock
// one with paw tokens, without leaving the post-play flow. Build it with create().
class GameResultLevelSelectMenu : public platform::DisplayObjectContainer {
public:
    static constexpr double PANEL_WIDTH = 625;
    static constexpr double PANEL_HEIGHT = 200;
    static constexpr double PLANET_SPACING = 139;

    static std::shared_ptr<GameResultLevelSelectMenu> create(MenuHooksPtr hooks);
    class Token {
        friend class GameResultLevelSelectMenu;
        Token() = default;
    };
    GameResultLevelSelectMenu(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;
    ~GameResultLevelSelectMenu() override;

    // The entrance as one group keyed by the panel, unstarted.
    std::shared_ptr<GroupMotion> animateIn();
    void refresh();
    void onPlanetTapped(int id);
    void dispose() override;

    std::shared_ptr<CanNotAffordMessage> affordBuyMessage;
    std::shared_ptr<platform::DisplayObjectContainer> planetLines;
    PlanetRow::Buttons planets;
    PlanetRow::Badges badges;
    std::shared_ptr<platform::Image> titleLabel;
    // The light plate the black title reads on; it fades in with the title.
    std::shared_ptr<platform::DisplayObject> titlePlate;

private:
    void build();
    void onUnlockRefused();
    void showGetStuffHint();
    void openBuyStuffMenu(int hintDepth);

    platform::ListenerToken pawsListener_;
};

} // namespace game
