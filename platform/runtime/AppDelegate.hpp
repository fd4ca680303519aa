#pragma once

#include "platform/runtime/StageFit.hpp"
#include "platform/runtime/TouchInput.hpp"

namespace platform {

// What the app supplies to the host. Every call comes on the main thread from the loop;
// exceptions escaping a call go to the host's UncaughtErrorHook.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;

    // Once per frame with the seconds since the previous frame.
    virtual void onFrame(double elapsedSeconds) {}
    // Draws the frame into the current GL context; the host swaps afterwards.
    virtual void onRender() {}

    virtual void onTouch(const TouchInput& touch) {}
    // Key codes as in KeyCodes. Returning true prevents the default action (the back
    // key's default quits the app). Auto-repeats are not passed on.
    virtual bool onKeyDown(int keyCode) { return false; }
    virtual void onKeyUp(int keyCode) {}

    virtual void onActivate() {}
    virtual void onDeactivate() {}
    // Once, when the app is about to quit.
    virtual void onExiting() {}
    // The window changed size; `fit` is the new stage fit in drawable pixels.
    virtual void onResize(const StageFit& fit) {}
};

} // namespace platform
