#include "engine/PlayerHat.hpp"

#include "global/TextureLookup.hpp"

namespace game {

namespace {

std::shared_ptr<platform::Texture> hatFrame(int type) {
    return type > 0 ? getTextureFrame("hats", type - 1) : nullptr;
}

} // namespace

PlayerHat::PlayerHat(int type) : image(std::make_shared<platform::Image>(pictureOf(type))) {
    image->setPivot(36, 61);
    image->setVisible(hatFrame(type) != nullptr);
    addChild(image);
}

std::shared_ptr<platform::Texture> PlayerHat::pictureOf(int type) {
    // A missing frame, like no hat at all, shows the empty picture.
    std::shared_ptr<platform::Texture> picture = hatFrame(type);
    return picture ? picture : getTexture("empty");
}

void PlayerHat::setType(int value) {
    image->setTexture(pictureOf(value), true);
    // The empty picture draws nothing; its quad would only split the pet's frames from
    // the effects around them when they are on different pages.
    image->setVisible(hatFrame(value) != nullptr);
}

void PlayerHat::setColor(std::uint32_t value) {
    image->setColor(value);
}

} // namespace game
