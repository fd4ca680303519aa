#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/ListenerToken.hpp"

#include <memory>

namespace game {

// The badge that warns the pet in play is the last one: it pops up after a delay, sounds
// a warning, pulses and shrinks away; it goes at once when the pet in play dies. It runs on
// the game's clock while it is on the stage. Build it with std::make_shared.
class LastPetMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    LastPetMessage();

    void animateIn(double startDelay = 0);
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::DisplayObjectContainer> container;
    MotionPtr loopMotion;

private:
    void removeAndDispose();

    platform::ListenerToken addedListener_;
    platform::ListenerToken removedListener_;
};

} // namespace game
