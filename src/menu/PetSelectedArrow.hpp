#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

namespace game {

// The arrow bobbing over the selected pet; steps once per frame while on the stage.
class PetSelectedArrow : public platform::Image, public platform::Animatable {
public:
    PetSelectedArrow();

    void advanceTime(double seconds) override;
    void dispose() override;

    double centerY = 0;

private:
    double phase_ = 0;
};

} // namespace game
