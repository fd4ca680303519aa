#pragma once

#include <functional>

namespace game {

// The screens of the post-play flow and the shop.
class IMenuScreen {
public:
    using Completion = std::function<void()>;

    virtual ~IMenuScreen() = default;
    virtual void animateIn(Completion onComplete = {}) = 0;
    // Makes the screen untouchable first.
    virtual void animateOut(Completion onComplete = {}) = 0;
    virtual void removeFromParent(bool dispose = false) = 0;
    virtual void dispose() = 0;
};

} // namespace game
