#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

class SelectedStarburst;

// The chosen planet over its turning starburst, centred on its position.
class PlanetOptionIcon : public platform::DisplayObjectContainer {
public:
    static constexpr double SIZE = 110;

    explicit PlanetOptionIcon(int planet);

    std::shared_ptr<platform::Image> planetImage;
    std::shared_ptr<SelectedStarburst> starburst;
};

} // namespace game
