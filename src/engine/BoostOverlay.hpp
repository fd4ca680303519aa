#pragma once

#include "platform/display/DisplayObjectContainer.hpp"

#include <limits>

namespace game {

// What the pet needs of the overlay that covers the screen during a boost. The boost
// overlays of the messages derive from it.
class BoostOverlay : public platform::DisplayObjectContainer {
public:
    virtual void animateIn() = 0;
    // Starts the exit once; puts the pet back below the world's underlay.
    virtual void animateOut() = 0;
    virtual bool isAnimatedOut() const = 0;
    // Where the overlay stops covering the top of the screen, in stage units; the camera
    // keeps the pet below it.
    virtual double coveredTop() const { return -std::numeric_limits<double>::infinity(); }
};

} // namespace game
