#pragma once

#include "menu/MenuHooks.hpp"
#include "wiring/PlayShellHooks.hpp"

namespace game {

// The shell's one set of menu hooks: the settings panel, the shops, the rewards screen
// and the hint messages, each made fresh when a menu opens it.
struct MenuWiring {
    static MenuHooksPtr makeMenuHooks();
    // What a play takes from these screens: the rewards screen of the continue offer and
    // the post-play screens.
    static PlayShellHooks makePlayShellHooks(const MenuHooksPtr& menuHooks);
};

} // namespace game
