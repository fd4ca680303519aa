/*
 * Adds no behaviour to Rocket; it only passes a Kind with its own textures, colour and speed.
 */
#include "engine/BlueRocket.hpp"

#include "engine/constants/GameTextureIds.hpp"
#include "engine/constants/GameTextureListIds.hpp"

namespace game {

BlueRocket::BlueRocket()
    : Rocket(Kind{GameTextureListIds::ROCKET_BLUE, GameTextureIds::ROCKET_BLUE_WARNING_CLOSE,
                  0x22CCFF, 10.5, 2}) {}

} // namespace game
