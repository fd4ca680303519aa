#include "engine/PlayerHat.hpp"

#include "global/TextureLookup.hpp"

namespace game {

PlayerHat::PlayerHat(int type) : image(std::make_shared<platform::Image>(pictureOf(type))) {
    image->setPivot(36, 61);
    addChild(image);
}

std::shared_ptr<platform::Texture> PlayerHat::pictureOf(int type) {
    // A missing frame, like no hat at all, shows the empty picture.
    std::shared_ptr<platform::Texture> picture =
        type > 0 ? getTextureFrame("hats", type - 1) : nullptr;
    return picture ? picture : getTexture("empty");
}

void PlayerHat::setType(int value) {
    image->setTexture(pictureOf(value), true);
}

void PlayerHat::setColor(std::uint32_t value) {
    image->setColor(value);
}

} // namespace game
