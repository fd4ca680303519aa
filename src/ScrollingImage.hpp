#pragma once

#include "platform/display/Image.hpp"

#include <memory>

namespace game {

// An endlessly scrolling layer: its texture repeated side by side across the image's
// area, shifted left by offsetX (in the parent's units) and wrapping every texture width.
class ScrollingImage : public platform::Image {
public:
    explicit ScrollingImage(std::shared_ptr<platform::Texture> texture);

    // Call once the image is sized.
    void init();
    // Applies offsetX; owners change it and call this every frame.
    void invalidate();
    // A texture of no width draws nothing rather than one stretched copy.
    void render(platform::Painter& painter) override;

    double offsetX = 0;

private:
    double textureWidth() const;

    platform::Rectangle bounds_;
    bool initialized_ = false;
};

} // namespace game
