#pragma once

#include "DrawContext.hpp"

namespace assetgen {

class UiPainter {
public:
    // Draws the entry when its style is one of this painter's; false otherwise.
    static bool draw(const DrawContext& context);
};

} // namespace assetgen
