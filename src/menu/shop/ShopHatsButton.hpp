#pragma once

#include "display/DefaultButton.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The upgrades panel's way to the hats, with an attention mark that wobbles while on
// the stage. Build it with std::make_shared.
class ShopHatsButton : public DefaultButton, public platform::Animatable {
public:
    ShopHatsButton();

    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Image> image;
    std::shared_ptr<platform::Image> exclamationPoint;

private:
    double phase_ = 0;
};

} // namespace game
