#pragma once

#include "platform/runtime/AppDelegate.hpp"
#include "platform/runtime/StageFit.hpp"
#include "platform/runtime/UncaughtErrorHook.hpp"

#include <SDL_events.h>

#include <functional>
#include <map>

namespace platform {

// Turns SDL events into the delegate's calls: lifecycle (deduplicated, so activate and
// deactivate alternate), key codes with the back key's default action (the mouse's back
// button is that key too), and touches from the mouse and fingers in design-stage units. Holds no
// SDL resources, so tests feed it hand-made events.
class SdlEventDispatcher {
public:
    SdlEventDispatcher(AppDelegate& delegate, UncaughtErrorHook& errors);

    // Window size in SDL window coordinates (where mouse events are) and in drawable
    // pixels (where GL draws and the stage is fitted). The first size fits the stage over
    // the window; later ones keep showing the area that first fit showed.
    void setWindowSize(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    const StageFit& stageFit() const { return fit_; }

    void dispatch(const SDL_Event& event);

    // F11 and Alt+Enter go here instead of to the delegate.
    void setOnToggleFullscreen(std::function<void()> toggle) {
        toggleFullscreen_ = std::move(toggle);
    }

    bool active() const { return active_; }
    // Set by a quit event, app termination or an unprevented back key.
    bool quitRequested() const { return quitRequested_; }
    void requestQuit();

    // Design-stage position of a point in window coordinates.
    double stageXFromWindow(double windowX) const;
    double stageYFromWindow(double windowY) const;

private:
    void setActive(bool active);
    void handleWindowEvent(const SDL_WindowEvent& event);
    bool isFullscreenToggle(const SDL_KeyboardEvent& event) const;
    void handleKeyDown(const SDL_KeyboardEvent& event);
    void sendKeyDown(int code);
    void handleMouseButton(const SDL_MouseButtonEvent& event, bool down);
    void handleMouseMotion(const SDL_MouseMotionEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);
    void sendTouch(int id, TouchPhase phase, double stageX, double stageY);
    int claimFingerId();

    AppDelegate& delegate_;
    UncaughtErrorHook& errors_;
    StageFit fit_;
    bool sized_ = false;
    double pixelsPerWindowX_ = 1;
    double pixelsPerWindowY_ = 1;
    bool active_ = true;
    bool exitingSent_ = false;
    bool quitRequested_ = false;
    bool mouseDown_ = false;
    std::map<SDL_FingerID, int> fingerIds_;
    std::function<void()> toggleFullscreen_;
};

} // namespace platform
