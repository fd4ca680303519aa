#pragma once

#include "display/TouchButton.hpp"
#include "menu/MenuOverlay.hpp"

#include <functional>
#include <memory>

namespace game {

// The shop's entry button as the pre-play frame uses it.
struct ShopButtonSlot {
    std::shared_ptr<TouchButton> button;
    // Hides the attention mark on this button only.
    std::function<void()> hideExclamationPoint;
};

// Where the main menu and the pre-play screens get the screens they open but do not
// own. The shop, rewards and settings screens and the hint messages register their
// makers here; an unset maker means the tap opens nothing.
struct MenuHooks {
    // The settings panel over the main menu; the menu pushes its animateOut.
    static inline std::function<MenuOverlay()> createSettingsMenu;
    // The shop over the pre-play screens; it closes through the navigation stack only.
    static inline std::function<MenuOverlay()> createShopPopup;
    // The rewards screen (coins and paw tokens for rewarded videos).
    static inline std::function<MenuOverlay()> createBuyStuffMenu;
    // The offer to get coins or paw tokens after a refused unlock. It pushes its own
    // close on the navigation stack when made; `onBuy` opens the rewards screen.
    static inline std::function<MenuOverlay(std::function<void()> onBuy)> createGetStuffHint;
    // The hint shown on a tap on a locked sub-level.
    static inline std::function<MenuOverlay()> createUnlockSubLevelsHint;
    // The rate-us prompt.
    static inline std::function<MenuOverlay()> createRateUsPrompt;
    // The shop button of the pre-play frame; a plain image button when unset.
    static inline std::function<ShopButtonSlot()> createShopButton;

    static void reset();
    static ShopButtonSlot makeShopButton();
};

} // namespace game
