#pragma once

#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <memory>

namespace game {

// An overlay over the current scene frozen into a snapshot: while it is open the
// screen that opened it is out of the display, so it neither draws nor takes touches.
class FrozenSceneOverlay {
public:
    using Done = std::function<void()>;
    using AnimateOut = std::function<void(Done done)>;

    // Freezes the current scene, pushes the closing step on the navigation stack,
    // runs `animateIn`, adds the overlay to the scene and takes `content` out of its
    // container. Gives the closing step, which the stack also holds; it acts once:
    // the overlay animates out (when `animateOut` is given), is removed and disposed,
    // the scene unfreezes and `content` goes back on top of its container.
    static std::function<void()> open(std::shared_ptr<platform::DisplayObject> overlay,
                                      std::shared_ptr<platform::DisplayObject> content,
                                      std::function<void()> animateIn = {},
                                      AnimateOut animateOut = {});
};

} // namespace game
