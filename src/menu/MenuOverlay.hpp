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
};

} // namespace game
