#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace game {

// The starburst behind a selected planet: turns 0.4 radians a frame while on the stage,
// whatever the frame time. Build it with std::make_shared.
class SelectedStarburst : public platform::Image, public platform::Animatable {
public:
    SelectedStarburst();

    void advanceTime(double seconds) override;
    void dispose() override;
};

} // namespace game
