#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Clock.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

class GroupMotion;

// A shock ring that grows and fades over 12 fixed steps, then removes itself.
class ExplosionCircle : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    explicit ExplosionCircle(std::shared_ptr<platform::Clock> clock);
    // Builds the motions and joins the clock; call once the ring is owned.
    void start();
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<GroupMotion> animateMotion;

private:
    std::weak_ptr<platform::Clock> clock_;
    std::shared_ptr<platform::DisplayObject> image_;
};

} // namespace game
