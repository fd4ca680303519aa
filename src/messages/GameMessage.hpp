#pragma once

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

#include <memory>

namespace game {

// A word popping up in the world just ahead of the pet: it slides in, holds, slides on
// while fading, then removes and disposes itself, all on the running game's motions.
// Touches pass through it. Build it with std::make_shared.
class GameMessage : public platform::DisplayObjectContainer {
public:
    explicit GameMessage(std::shared_ptr<platform::Texture> texture);

    void animateIn();
    std::shared_ptr<platform::DisplayObject> hitTest(platform::Point) override { return nullptr; }

    const std::shared_ptr<platform::Image>& getMessage() const { return message; }

protected:
    std::shared_ptr<platform::Image> message;
};

} // namespace game
