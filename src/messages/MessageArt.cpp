/*
 * Turns texture names into images. A failed lookup is logged and answered with an empty image, so
 * callers can use the result without a null check.
 */
#include "messages/MessageArt.hpp"

#include "global/TextureLookup.hpp"
#include "platform/runtime/Log.hpp"

namespace game {

std::shared_ptr<platform::Image> messageImage(const std::string& textureName) {
    if (auto image = getImage(textureName)) {
        return image;
    }
    platform::logLine("No texture by name : " + textureName);
    return std::make_shared<platform::Image>(nullptr);
}

std::shared_ptr<platform::Image> centredMessageImage(const std::string& textureName) {
    auto image = messageImage(textureName);
    // Half the local size: an 80 by 60 image gets pivot 40, 30, and setPosition then places its
    // centre.
    image->setPivot(image->localWidth() / 2, image->localHeight() / 2);
    return image;
}

} // namespace game
