#pragma once

#include "interfaces/IGameScene.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "utils/NavigationEntry.hpp"

#include <functional>
#include <memory>

namespace game {

// An overlay over the current scene frozen into a snapshot: while it is open the
// screen that opened it is out of the display, so it neither draws nor takes touches.
//
// What the opening takes (the frozen scene, the closing step on the navigation stack,
// the content out of its container) is held by the overlay and given back when the
// overlay goes, however it goes: its own close, its dispose, its scene's teardown.
class FrozenSceneOverlay {
public:
    using Done = std::function<void()>;
    using AnimateOut = std::function<void(Done done)>;

    // Freezes the current scene, pushes the closing step on the navigation stack,
    // runs `animateIn`, adds the overlay to the scene and takes `content` out of its
    // container. Gives the closing step, which the stack also holds; it acts once:
    // the overlay animates out (when `animateOut` is given) and is removed and disposed.
    // Once the overlay has gone the scene unfreezes and `content` goes back on top of
    // its container; when that container has gone with the scene, `content` is disposed.
    static std::function<void()> open(std::shared_ptr<platform::DisplayObject> overlay,
                                      std::shared_ptr<platform::DisplayObject> content,
                                      std::function<void()> animateIn = {},
                                      AnimateOut animateOut = {});

    FrozenSceneOverlay(const FrozenSceneOverlay&) = delete;
    FrozenSceneOverlay& operator=(const FrozenSceneOverlay&) = delete;
    ~FrozenSceneOverlay();

private:
    FrozenSceneOverlay(std::weak_ptr<IGameScene> scene,
                       std::shared_ptr<platform::DisplayObject> content);

    std::weak_ptr<IGameScene> scene_;
    std::shared_ptr<platform::DisplayObject> content_;
    std::weak_ptr<platform::DisplayObjectContainer> contentParent_;
    NavigationEntry closeEntry_;
};

} // namespace game
