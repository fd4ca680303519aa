#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/TextField.hpp"

#include <memory>

namespace game {

class Scale2Motion;

// "+n" over a sliding pet: pops in, rises and goes once it has passed the left edge.
class SlideBonusMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    SlideBonusMessage();
    // Puts the popup on the game's clock; call once it is owned.
    void start();
    void animateIn();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::TextField> labelText;

private:
    std::shared_ptr<Scale2Motion> popMotion_;
};

} // namespace game
