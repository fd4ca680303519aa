#pragma once

#include "platform/display/Image.hpp"

namespace game {

// The cannon's gun as the cannon level stands when it is made.
class ShopCannonGunImage : public platform::Image {
public:
    ShopCannonGunImage();

    int getLevel() const { return level_; }

private:
    int level_;
};

} // namespace game
