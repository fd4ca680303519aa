#pragma once

#include "platform/display/Image.hpp"

#include <memory>
#include <string>

namespace game {

// An image of a texture of the main store. A missing texture gives an empty image (and a
// debug line), so a message without its art still builds and runs.
std::shared_ptr<platform::Image> messageImage(const std::string& textureName);

// The image with its pivot at the centre of its texture.
std::shared_ptr<platform::Image> centredMessageImage(const std::string& textureName);

} // namespace game
