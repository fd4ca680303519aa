#pragma once

#include "menu/MenuHooks.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <functional>
#include <memory>

namespace game {

// What the planet menus do when the player cannot afford an unlock: the get-stuff hint
// and the rewards screen it leads to, over the current scene.
class GetStuffOffer {
public:
    // Counts a refused unlock of this session.
    static void countRefusal();
    // The hint shows the first time, then again every third refusal.
    static bool hintDue();
    // Shows the hint over the current scene, or in fallback when there is none; buying from
    // it calls onBuy with the stack depth the hint owns.
    static void showHint(const MenuHooks& hooks, std::function<void(int hintDepth)> onBuy,
                         platform::DisplayObjectContainer* fallback);
    // Opens the rewards screen over the frozen scene. A given frame leaves the scene while the
    // rewards screen is up and comes back when it closes. A hint depth above zero closes the
    // hint along with the rewards screen.
    static void openRewards(const MenuHooks& hooks, int hintDepth,
                            std::shared_ptr<platform::DisplayObject> frame);
};

} // namespace game
