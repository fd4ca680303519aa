#pragma once

#include "engine/BoostOverlay.hpp"
#include "platform/display/Animatable.hpp"

namespace game {

// A boost overlay with nothing to show: its exit lasts EXIT_FRAMES steps of the game
// clock. The play uses it until the overlay art of the messages is wired in.
class TimedBoostOverlay : public BoostOverlay, public platform::Animatable {
public:
    static constexpr int EXIT_FRAMES = 18; // 0.3 s

    void animateIn() override;
    void animateOut() override;
    bool isAnimatedOut() const override { return animatedOut_; }
    void advanceTime(double seconds) override;
    void dispose() override;

private:
    bool leaving_ = false;
    bool animatedOut_ = false;
    int exitFrames_ = 0;
};

} // namespace game
