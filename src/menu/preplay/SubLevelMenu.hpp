#pragma once

#include "menu/MenuHooks.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <array>
#include <functional>
#include <memory>

namespace game {

class GroupMotion;
class SubLevelButton;
class TouchButton;

// The row of the chosen planet's five sub-levels: unlocked ones with their progress,
// locked ones that explain themselves. Build it with create().
class SubLevelMenu : public platform::DisplayObjectContainer {
public:
    static constexpr int SUB_LEVEL_COUNT = 5;
    static constexpr double SPACING = 79;

    static std::shared_ptr<SubLevelMenu> create(MenuHooksPtr hooks);
    // Only create() builds one: the screen needs to own itself while it builds.
    class Token {
        friend class SubLevelMenu;
        Token() = default;
    };
    SubLevelMenu(Token, MenuHooksPtr hooks);

    // What the screen opens that other parts of the game build.
    const MenuHooksPtr menuHooks;

    void setOnSelect(std::function<void()> callback) { selectCallback_ = std::move(callback); }
    // The buttons' entrance, not started.
    std::shared_ptr<GroupMotion> animateIn();
    void onSubLevelTapped(int id);
    void onLockedTapped();
    void dispose() override;

    // By sub-level number - 1: every position, and the unlocked ones alone.
    std::array<std::shared_ptr<TouchButton>, SUB_LEVEL_COUNT> buttons;
    std::array<std::shared_ptr<SubLevelButton>, SUB_LEVEL_COUNT> unlocked;

private:
    void build();

    std::function<void()> selectCallback_;
};

} // namespace game
