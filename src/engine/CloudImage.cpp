/*
 * Lets go of a cloud's texture before the base image is disposed.
 */
#include "engine/CloudImage.hpp"

namespace game {

void CloudImage::dispose() {
    setTexture(nullptr);
    platform::Image::dispose();
}

} // namespace game
