#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>
#include <vector>

namespace game {

// HUD pieces taken into a message, above its backdrop, at the same screen places, and
// put back on top of the HUD at their places. Putting back twice does nothing.
class LiftedHudParts {
public:
    void lift(const std::shared_ptr<platform::DisplayObjectContainer>& hud,
              const std::shared_ptr<platform::DisplayObject>& part,
              platform::DisplayObjectContainer& into);
    void putBack();
    bool isLifted() const { return !parts_.empty(); }

private:
    struct Part {
        std::shared_ptr<platform::DisplayObject> object;
        platform::Point place;
    };
    std::weak_ptr<platform::DisplayObjectContainer> home_;
    std::vector<Part> parts_;
};

} // namespace game
