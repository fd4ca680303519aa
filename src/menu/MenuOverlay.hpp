#pragma once

#include "platform/display/DisplayObject.hpp"

#include <functional>
#include <memory>

namespace game {

// A screen or message made by another part of the game that a menu lays over
// itself: what to add, how to bring it in and how to take it out.
struct MenuOverlay {
    std::shared_ptr<platform::DisplayObject> view;
    std::function<void()> animateIn;
    // Runs the completion once the exit has finished (at once when there is no exit).
    std::function<void(std::function<void()> onComplete)> animateOut;

    explicit operator bool() const { return view != nullptr; }
    void playIn() const {
        if (animateIn) {
            animateIn();
        }
    }
    void playOut(std::function<void()> onComplete) const {
        if (animateOut) {
            animateOut(std::move(onComplete));
        } else if (onComplete) {
            onComplete();
        }
    }

    // The overlay of a screen with animateIn() and animateOut(done), held weakly so the
    // overlay never keeps a closed screen alive; a screen already gone or disposed runs
    // the completion at once.
    template <class Screen> static MenuOverlay forScreen(const std::shared_ptr<Screen>& screen) {
        const std::weak_ptr<Screen> weak = screen;
        MenuOverlay overlay;
        overlay.view = screen;
        overlay.animateIn = [weak] {
            if (auto live = weak.lock()) {
                live->animateIn();
            }
        };
        overlay.animateOut = [weak](std::function<void()> done) {
            if (auto live = weak.lock(); live && !live->isDisposed()) {
                live->animateOut(std::move(done));
            } else if (done) {
                done();
            }
        };
        return overlay;
    }
};

} // namespace game
