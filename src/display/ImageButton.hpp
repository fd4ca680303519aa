#pragma once

#include "animation/interfaces/IMotion.hpp"
#include "display/DefaultButton.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Texture.hpp"

#include <memory>

namespace game {

// A default button showing one texture, its position being its centre. It can pulse
// (colour and scale) to draw attention.
class ImageButton : public DefaultButton {
public:
    explicit ImageButton(std::shared_ptr<platform::Texture> texture);

    // Nothing happens while a pulse runs.
    void startPulse();
    // Colour and scale stay where the pulse left them.
    void stopPulse();
    bool getIsPulsing() const { return pulseMotion != nullptr; }
    void dispose() override;

protected:
    std::shared_ptr<platform::Image> image;
    MotionPtr pulseMotion;
};

} // namespace game
