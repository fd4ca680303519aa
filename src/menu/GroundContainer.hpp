#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

#include <memory>

namespace game {

// The strip of the loaded planet's floor and ground tiles under the main menu's pets,
// built once and scrolled left without end by moving it and wrapping by two tiles.
class GroundContainer : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static constexpr double STEP = 9;
    static constexpr int ROWS = 4;

    explicit GroundContainer(int loadedLevel);

    void advanceTime(double time) override;

    std::shared_ptr<platform::DisplayObjectContainer> floorContainer;
    double tileWidth = 50;
};

} // namespace game
