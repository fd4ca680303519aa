#pragma once

#include "platform/display/DisplayObject.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class DisplayUtil {
public:
    // Appends the pictures inside `container` that take a tint colour, depth first in
    // child order; a tintable child's own children are not visited. `out` is not cleared.
    static void getTintableChildren(const platform::DisplayObjectContainer& container,
                                    std::vector<std::shared_ptr<platform::DisplayObject>>& out);
    static bool isTintable(const platform::DisplayObject& object);
    // Sets the colour of a tintable object; others are left alone.
    static void setTint(platform::DisplayObject& object, std::uint32_t rgb);
};

} // namespace game
