#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "menu/MenuOverlay.hpp"
#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <memory>

namespace game {

// The sub-quests-complete medal of a sub-level as the award screen uses it: its view and
// its entrance, returned unstarted and keeping the medal hidden until it begins.
struct ObjectivesCompleteMedal {
    std::shared_ptr<platform::DisplayObject> view;
    std::function<MotionPtr(double startDelay)> animateIn;
};

// Where the post-play screens get the pieces other parts of the game build. An unset
// maker leaves the piece out.
struct PostPlayHooks {
    // The shop in the post-play flow; it leaves through the controller's back step only.
    static inline std::function<MenuOverlay()> createShopMenu;
    // The medal of a planet and sub-level; the award screen's own medal when unset.
    static inline std::function<ObjectivesCompleteMedal(int planet, int subLevel)>
        createObjectivesCompleteMedal;
    // The burst of stars over the new-best badge; it removes itself when done.
    static inline std::function<std::shared_ptr<platform::DisplayObject>()> createBestScoreStars;

    static void reset();
};

} // namespace game
