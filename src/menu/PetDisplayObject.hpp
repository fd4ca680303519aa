#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

class AnimateableList;

// A pet hovering on the main menu along two cosine swings, leaving a puff of smoke
// every 10 frames. Every step is one frame, whatever its length.
class PetDisplayObject : public platform::Image, public platform::Animatable {
public:
    static constexpr int PUFF_INTERVAL = 10;

    PetDisplayObject(const std::string& texture, std::weak_ptr<AnimateableList> animateables);

    void advanceTime(double time) override;

    double centerX = 0;
    double centerY = 0;
    double positionX = 0;
    double positionY = 0;
    double positionXSpeed = 0;
    double positionYSpeed = 0;
    double offsetX = 0;
    double offsetY = 0;
    int frameCount = 0;

private:
    void emitSmoke();

    std::weak_ptr<AnimateableList> animateables_;
};

} // namespace game
