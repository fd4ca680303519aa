#pragma once

#include "display/TouchButton.hpp"
#include "menu/MenuOverlay.hpp"
#include "utils/HookCheck.hpp"

#include <functional>
#include <memory>

namespace game {

// The shop's entry button as the pre-play frame uses it.
struct ShopButtonSlot {
    std::shared_ptr<TouchButton> button;
    // Hides the attention mark on this button only.
    std::function<void()> hideExclamationPoint;
};

// The screens and messages the menus open but do not own, handed to each menu when it is
// made and checked there. The shell's wiring fills them.
struct MenuHooks {
    // The settings panel over the main menu; the menu pushes its animateOut.
    std::function<MenuOverlay()> createSettingsMenu;
    // The shop over the pre-play screens; it closes through the navigation stack only.
    std::function<MenuOverlay()> createShopPopup;
    // The shop in the post-play flow; it leaves through the controller's back step only.
    std::function<MenuOverlay()> createShopMenu;
    // The rewards screen (coins and paw tokens for rewarded videos).
    std::function<MenuOverlay()> createBuyStuffMenu;
    // The offer to get coins or paw tokens after a refused unlock. It pushes its own
    // close on the navigation stack when made; `onBuy` opens the rewards screen.
    std::function<MenuOverlay(std::function<void()> onBuy)> createGetStuffHint;
    // The hint shown on a tap on a locked sub-level.
    std::function<MenuOverlay()> createUnlockSubLevelsHint;
    // The rate-us prompt.
    std::function<MenuOverlay()> createRateUsPrompt;
    // Optional: the shop button of the pre-play frame; a plain image button when empty.
    std::function<ShopButtonSlot()> createShopButton;

    ShopButtonSlot makeShopButton() const;

    template <class Visit> void forEachHook(Visit&& visit) const {
        static_assert(holdsHooks<MenuHooks>(8), "list every hook below");
        constexpr auto R = HookNeed::Required;
        visit("createSettingsMenu", createSettingsMenu, R);
        visit("createShopPopup", createShopPopup, R);
        visit("createShopMenu", createShopMenu, R);
        visit("createBuyStuffMenu", createBuyStuffMenu, R);
        visit("createGetStuffHint", createGetStuffHint, R);
        visit("createUnlockSubLevelsHint", createUnlockSubLevelsHint, R);
        visit("createRateUsPrompt", createRateUsPrompt, R);
        visit("createShopButton", createShopButton, HookNeed::Optional);
    }
};

// One set for the whole shell; the menus share it.
using MenuHooksPtr = std::shared_ptr<const MenuHooks>;

// Checks a menu's hooks as it is made; a menu handed none is as wrong as an empty hook.
void requireMenuHooks(const std::string& owner, const MenuHooksPtr& hooks);

} // namespace game
