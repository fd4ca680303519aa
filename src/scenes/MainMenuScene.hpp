#pragma once

#include "scenes/DefaultScene.hpp"
#include "scenes/TapArea.hpp"

#include <functional>
#include <memory>

namespace game {

// The main-menu scene. Until the menus serve the real main menu, its menu is one
// Play area that takes the road to a play.
class MainMenuScene : public DefaultScene {
public:
    MainMenuScene();

    void addToDisplay() override;
    void removeFromDisplay() override;
    void destroy() override;

    // Play: the loading scene, straight to loading on the very first play.
    static void onPlay();

    const std::shared_ptr<TapArea>& mainMenu() const { return mainMenu_; }

private:
    std::shared_ptr<TapArea> mainMenu_;
};

} // namespace game
