/*
 * Picks the gun's picture by the current cannon level and pivots it 71 units in, at half the
 * picture's height.
 */
#include "menu/shop/ShopCannonGunImage.hpp"

#include "Application.hpp"
#include "global/TextureLookup.hpp"

#include <string>

namespace game {

ShopCannonGunImage::ShopCannonGunImage()
    : Image(getTexture("cannon" + std::to_string(Application::cannon))),
      level_(Application::cannon) {
    const double pictureHeight = texture() ? texture()->height() : 0;
    setPivot(71, pictureHeight / 2);
}

} // namespace game
