#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The panel that introduces a pet swapped in, in the bottom right corner; it leaves when
// the pet's swap-in boost is nearly spent. It runs on the game's clock. Build it with
// std::make_shared.
class PetOverlayMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    enum State { BUILT = 0, ENTERING = 1, LEAVING = 2 };

    PetOverlayMessage(std::shared_ptr<platform::Image> nameLabel,
                      std::shared_ptr<platform::Image> altNameLabel,
                      std::shared_ptr<platform::Image> characterIcon);

    void animateIn();
    void advanceTime(double seconds) override;
    void dispose() override;
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point) override { return nullptr; }

    int state = BUILT;
    std::shared_ptr<platform::Image> nameLabel;
    std::shared_ptr<platform::Image> altNameLabel;
    std::shared_ptr<platform::Image> characterIcon;
    std::shared_ptr<platform::Image> panelBackground;
    std::shared_ptr<platform::DisplayObjectContainer> container;

private:
    void joinGameClock();
    void animateOut();
};

} // namespace game
