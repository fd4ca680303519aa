#pragma once

namespace game {

// Registers the shop's makers with the screens that open it: the popup over the
// pre-play screens and the shop of the post-play flow.
struct ShopHooks {
    static void install();
};

} // namespace game
