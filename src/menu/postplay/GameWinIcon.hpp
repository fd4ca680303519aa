#pragma once

#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The trophy of the game-complete message over its turning rays. Build it with create():
// it registers on the frame clock as soon as it exists.
class GameWinIcon : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    static constexpr double RAYS_TURN_PER_FRAME = 0.02;

    static std::shared_ptr<GameWinIcon> create();
    GameWinIcon();
    // A fixed turn per frame, whatever the frame's length.
    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Image> rays;
    std::shared_ptr<platform::Image> icon;
};

} // namespace game
