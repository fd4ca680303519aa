/*
 * Sorts SDL events by type in dispatch() and turns them into delegate calls, each made through the
 * error hook so that an exception from a handler never reaches the event loop. Pointer positions
 * go through the current StageFit, so setWindowSize() has to run before they match the real
 * window, and again after a resize. Quit requests from several sources meet in requestQuit(),
 * which raises a flag for the loop's owner to read. Mouse and fingers both end in sendTouch(),
 * with ids that cannot clash: the mouse keeps 0 and fingers start at 1.
 */
#include "platform/runtime/SdlEventDispatcher.hpp"

#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/KeyMapping.hpp"

#include <SDL_touch.h>

#include <algorithm>

namespace platform {

SdlEventDispatcher::SdlEventDispatcher(AppDelegate& delegate, UncaughtErrorHook& errors)
    : delegate_(delegate), errors_(errors) {}

void SdlEventDispatcher::setWindowSize(int windowWidth, int windowHeight, int drawableWidth,
                                       int drawableHeight) {
    // Raised to at least 1 because both are divisors below. A drawable side of 0 or less falls
    // back to the window's side, which gives a ratio of 1.
    const int w = std::max(windowWidth, 1);
    const int h = std::max(windowHeight, 1);
    const int pw = drawableWidth > 0 ? drawableWidth : w;
    const int ph = drawableHeight > 0 ? drawableHeight : h;
    pixelsPerWindowX_ = static_cast<double>(pw) / w;
    pixelsPerWindowY_ = static_cast<double>(ph) / h;
    // The layout is made once, for the first size; later sizes show that same area whole.
    fit_ = sized_ ? StageFit::keeping(pw, ph, fit_.shownArea()) : StageFit(pw, ph);
    sized_ = true;
}

// Two steps: window coordinates to drawable pixels, then pixels to stage units. With a 1000x625
// window and a 2000x1250 drawable the first fit's scale is 2.5, so a mouse x of 300 becomes pixel
// 600 and stage x 240.
double SdlEventDispatcher::stageXFromWindow(double windowX) const {
    return fit_.toStageX(windowX * pixelsPerWindowX_);
}

double SdlEventDispatcher::stageYFromWindow(double windowY) const {
    return fit_.toStageY(windowY * pixelsPerWindowY_);
}

void SdlEventDispatcher::requestQuit() {
    quitRequested_ = true;
    if (!exitingSent_) {
        // Set before the call, so a requestQuit() made from inside onExiting() does not call it
        // again. Neither flag is ever cleared.
        exitingSent_ = true;
        errors_.run([&] { delegate_.onExiting(); });
    }
}

void SdlEventDispatcher::setActive(bool active) {
    // One change can arrive as several events, such as focus lost and minimized together; only the
    // first gets through. The state starts as active, so a focus gain at start-up sends nothing.
    if (active == active_) {
        return;
    }
    active_ = active;
    errors_.run([&] { active ? delegate_.onActivate() : delegate_.onDeactivate(); });
}

void SdlEventDispatcher::dispatch(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        requestQuit();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(true);
        break;
    case SDL_WINDOWEVENT:
        handleWindowEvent(event.window);
        break;
    case SDL_KEYDOWN:
        handleKeyDown(event.key);
        break;
    case SDL_KEYUP:
        // The press went to the toggle and not to the delegate, so a release that matches it is
        // held back as well.
        if (isFullscreenToggle(event.key)) {
            break;
        }
        if (const int code = keyCodeFromSdl(event.key.keysym.sym); code != KeyCodes::NONE) {
            errors_.run([&] { delegate_.onKeyUp(code); });
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        handleMouseButton(event.button, event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEMOTION:
        handleMouseMotion(event.motion);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event.tfinger);
        break;
    default:
        break;
    }
}

void SdlEventDispatcher::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_CLOSE:
        // SDL sends its own quit only when the last window closes, and a hidden one (a GL
        // worker's) may still be open.
        requestQuit();
        break;
    default:
        break;
    }
}

bool SdlEventDispatcher::isFullscreenToggle(const SDL_KeyboardEvent& event) const {
    const SDL_Keycode key = event.keysym.sym;
    const bool enter = key == SDLK_RETURN || key == SDLK_KP_ENTER;
    // With no toggle callback set, F11 and Alt+Enter reach the delegate like other keys.
    return toggleFullscreen_ && (key == SDLK_F11 || (enter && (event.keysym.mod & KMOD_ALT) != 0));
}

void SdlEventDispatcher::handleKeyDown(const SDL_KeyboardEvent& event) {
    // Auto-repeat is dropped before the toggle check, so holding F11 does not flip the mode over
    // and over, and a held key gives one onKeyDown().
    if (event.repeat != 0) {
        return;
    }
    if (isFullscreenToggle(event)) {
        errors_.run([&] { toggleFullscreen_(); });
        return;
    }
    const int code = keyCodeFromSdl(event.keysym.sym);
    if (code != KeyCodes::NONE) {
        sendKeyDown(code);
    }
}

void SdlEventDispatcher::sendKeyDown(int code) {
    bool prevented = false;
    // A handler that throws counts as preventing: a fault must not quit the app.
    if (!errors_.run([&] { prevented = delegate_.onKeyDown(code); })) {
        prevented = true;
    }
    // BACK is the one key with a default action; onKeyDown() returning true stops it.
    if (!prevented && code == KeyCodes::BACK) {
        requestQuit();
    }
}

void SdlEventDispatcher::handleMouseButton(const SDL_MouseButtonEvent& event, bool down) {
    // SDL also makes mouse events out of touches, under this id. The finger events already carry
    // those touches, so taking both would send them twice.
    if (event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // The mouse's back button is the device's back key.
    if (event.button == SDL_BUTTON_X1) {
        if (down) {
            sendKeyDown(KeyCodes::BACK);
        } else {
            errors_.run([&] { delegate_.onKeyUp(KeyCodes::BACK); });
        }
        return;
    }
    if (event.button != SDL_BUTTON_LEFT) {
        return;
    }
    // A second press, or a release with no press before it, is dropped, so Began and Ended
    // alternate for finger 0.
    if (down == mouseDown_) {
        return;
    }
    mouseDown_ = down;
    sendTouch(0, down ? TouchPhase::Began : TouchPhase::Ended, stageXFromWindow(event.x),
              stageYFromWindow(event.y));
}

void SdlEventDispatcher::handleMouseMotion(const SDL_MouseMotionEvent& event) {
    // Movement counts as a touch only while the left button is held; plain hovering sends nothing.
    if (event.which == SDL_TOUCH_MOUSEID || !mouseDown_) {
        return;
    }
    sendTouch(0, TouchPhase::Moved, stageXFromWindow(event.x), stageYFromWindow(event.y));
}

// Tries ids upward from 1 until no touching finger holds one: with 1 and 3 taken it returns 2. The
// caller must store the id in fingerIds_, or the next call hands it out again.
int SdlEventDispatcher::claimFingerId() {
    int id = 1;
    for (;;) {
        const bool taken = std::any_of(fingerIds_.begin(), fingerIds_.end(),
                                       [&](const auto& entry) { return entry.second == id; });
        if (!taken) {
            return id;
        }
        ++id;
    }
}

// The fit's window size is in drawable pixels, so a fraction times that size is already a pixel
// position and needs no pixelsPerWindow factor: 0.5 of 2000 is pixel 1000.
void SdlEventDispatcher::handleFinger(const SDL_TouchFingerEvent& event) {
    // Finger positions are fractions of the window.
    const double x = fit_.toStageX(event.x * fit_.windowWidth());
    const double y = fit_.toStageY(event.y * fit_.windowHeight());
    auto known = fingerIds_.find(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        if (known != fingerIds_.end()) {
            return;
        }
        const int id = claimFingerId();
        fingerIds_.emplace(event.fingerId, id);
        sendTouch(id, TouchPhase::Began, x, y);
        return;
    }
    // A move or release of a finger whose press was not recorded has no id to report, so it is
    // ignored.
    if (known == fingerIds_.end()) {
        return;
    }
    // Copied out first, because erasing the entry invalidates `known`.
    const int id = known->second;
    if (event.type == SDL_FINGERUP) {
        fingerIds_.erase(known);
        sendTouch(id, TouchPhase::Ended, x, y);
    } else {
        sendTouch(id, TouchPhase::Moved, x, y);
    }
}

void SdlEventDispatcher::sendTouch(int id, TouchPhase phase, double stageX, double stageY) {
    const TouchInput touch{id, phase, stageX, stageY};
    errors_.run([&] { delegate_.onTouch(touch); });
}

} // namespace platform
