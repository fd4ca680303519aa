#pragma once

#include "menu/MainMenu.hpp"
#include "scenes/DefaultScene.hpp"

#include <memory>

namespace game {

// The main-menu scene: the main menu as its only child, animating while it is shown.
class MainMenuScene : public DefaultScene {
public:
    explicit MainMenuScene(MenuHooksPtr menuHooks);

    void addToDisplay() override;
    void removeFromDisplay() override;
    void destroy() override;

    const std::shared_ptr<MainMenu>& mainMenu() const { return mainMenu_; }

private:
    std::shared_ptr<MainMenu> mainMenu_;
};

} // namespace game
