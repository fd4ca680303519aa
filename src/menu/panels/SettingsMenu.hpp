#pragma once

#include "menu/MenuOverlay.hpp"
#include "menu/panels/PanelMenu.hpp"

#include <memory>

namespace game {

// The settings panel over the main menu: one action, resetting the player's progress
// after a confirmation in a native alert. It closes through the navigation stack, on
// which its opener put its exit.
class SettingsMenu : public PanelMenu {
public:
    static std::shared_ptr<SettingsMenu> create();
    // The panel as the main menu opens it: in, added to the holder, its exit on the stack.
    static MenuOverlay makeOverlay();

    void animateIn() override;
    void onResetSave();
    void onConfirmResetSave();
    void onResume();

    std::shared_ptr<ImageButton> resetSaveButton;

protected:
    SettingsMenu();

    void onStageKeyDown(int keyCode) override;
    void onBackgroundTouch() override { onResume(); }

private:
    void wireButtons();
};

} // namespace game
