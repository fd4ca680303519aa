#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

class AnimateableList;

// A puff behind a hovering pet of the main menu: drifts left and down, grows, turns
// and fades for 60 frames. Build it with create(), which registers it in the list.
class SmokeParticleDisplayObject : public platform::Image, public platform::Animatable {
public:
    static constexpr int LIFE_FRAMES = 60;

    static std::shared_ptr<SmokeParticleDisplayObject>
    create(const std::shared_ptr<AnimateableList>& animateables);

    explicit SmokeParticleDisplayObject(std::weak_ptr<AnimateableList> animateables);

    void advanceTime(double time) override;
    void dispose() override;

    double velocityX = 0;
    double velocityY = 0;
    double velocityScale = 0;
    double velocityRotation = 0;
    double decayAlpha = 0.01;
    int lifeTime = LIFE_FRAMES;

private:
    std::weak_ptr<AnimateableList> animateables_;
};

} // namespace game
