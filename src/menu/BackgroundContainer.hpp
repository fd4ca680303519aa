#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

class ScrollingImage;

// Two scrolling layers of the loaded planet's scenery; the far one at half speed.
class BackgroundContainer : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static constexpr double MIDGROUND_STEP = 12;

    // `loadedLevel` is the planet whose art is loaded.
    explicit BackgroundContainer(int loadedLevel);

    void advanceTime(double time) override;

    std::shared_ptr<ScrollingImage> background;
    std::shared_ptr<ScrollingImage> midground;
    // Below the midground; null when the set has no fill picture.
    std::shared_ptr<platform::Image> fill;
};

} // namespace game
