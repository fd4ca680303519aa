#pragma once

#include "DrawContext.hpp"

namespace assetgen {

class WorldPainter {
public:
    // Draws the entry when its style is one of this painter's; false otherwise.
    static bool draw(const DrawContext& context);
    static Colour planetColour(int planet);
};

} // namespace assetgen
