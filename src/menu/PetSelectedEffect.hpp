#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The glow and the turning rays behind the selected pet; steps once per frame while on
// the stage.
class PetSelectedEffect : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    PetSelectedEffect();

    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Image> glow;
    std::shared_ptr<platform::Image> rays;

private:
    double phase_ = 0;
};

} // namespace game
