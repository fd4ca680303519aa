#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace game {

// A wait indicator: turns 13 degrees a frame while it is on the stage, whatever the
// frame time. Build it with std::make_shared.
class Spinner : public platform::Image, public platform::Animatable {
public:
    Spinner();

    void advanceTime(double seconds) override;
    void dispose() override;
};

} // namespace game
