/*
 * Shows the "sky" texture as an image with blending switched off.
 */
#include "menu/BackgroundImage.hpp"

#include "global/TextureLookup.hpp"

namespace game {

BackgroundImage::BackgroundImage() : Image(getTexture("sky")) {
    setBlendMode(platform::BlendMode::None);
}

} // namespace game
