#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "platform/display/Animatable.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// The cannon's prompt, bouncing its scale while it is on the display tree.
class ClickToFireMessage : public platform::DisplayObjectContainer, public platform::Animatable {
public:
    ClickToFireMessage();

    void advanceTime(double seconds) override;
    void dispose() override;

    std::shared_ptr<platform::Image> image;
    MotionPtr bounce;

private:
    bool disposed_ = false;
};

} // namespace game
