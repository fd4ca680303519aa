#pragma once

#include "platform/display/Image.hpp"

namespace game {

// A cloud of the sky's parallax; `xPos` is where it lies before the camera's share.
class CloudImage : public platform::Image {
public:
    using platform::Image::Image;
    // Disposing a cloud also lets its texture go.
    void dispose() override;

    double xPos = 0;
};

} // namespace game
