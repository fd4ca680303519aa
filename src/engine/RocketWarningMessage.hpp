#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/ListenerToken.hpp"

#include <cstdint>
#include <memory>

namespace game {

// The mark at the right edge that announces an enemy rocket: pops in, bounces ever faster
// and, once the warning plays, flashes between white and its warning colour.
class RocketWarningMessage : public platform::Image, public platform::Animatable {
public:
    RocketWarningMessage(int textureId, std::uint32_t warningColor);
    // Builds the bounce and the parent hooks; call once the mark is owned.
    void arm();
    void animateIn();
    void setPlayWarning();
    void advanceTime(double seconds) override;
    void dispose() override;

    bool isWarningPlaying = false;
    bool isAnimatedIn = false;
    double bounceSpeed = 1;

private:
    std::uint32_t warningColor_;
    MotionPtr scaleLoopMotion_;
    MotionPtr popMotion_;
    // Steps into the current half of the colour pulse.
    int pulseStep_ = 0;
    bool onClock_ = false;
    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
};

} // namespace game
