#pragma once

#include "platform/display/Quad.hpp"

namespace game {

// A white full-screen flash; its user sets the alpha, adds it on top and lets it fade.
// Build it with std::make_shared.
class ScreenFlash : public platform::Quad {
public:
    ScreenFlash();

    // Fades to 0 over 0.6 s after the delay, then takes itself off and disposes itself.
    void animateOut(double startDelay = 0);
    // Once added to a moved or scaled parent: covers the whole visible area of the screen.
    void coverVisibleArea();
};

} // namespace game
