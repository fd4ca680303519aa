#pragma once

#include "menu/MenuOverlay.hpp"
#include "utils/HookCheck.hpp"

#include <functional>

namespace game {

// What a play takes from the screens around it, handed to the game scene when it is made.
struct PlayShellHooks {
    // A new rewards screen, for the continue offer's get-stuff button.
    std::function<MenuOverlay()> makeRewardsScreen;
    // The post-play screens over the stopped play, after the tally.
    std::function<void()> showPostGameScreen;

    template <class Visit> void forEachHook(Visit&& visit) const {
        static_assert(holdsHooks<PlayShellHooks>(2), "list every hook below");
        visit("makeRewardsScreen", makeRewardsScreen, HookNeed::Required);
        visit("showPostGameScreen", showPostGameScreen, HookNeed::Required);
    }
};

} // namespace game
