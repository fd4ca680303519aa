/*
 * Passes the "fuelTanksCooledMessage" texture on to the message base class.
 */
#include "messages/PopupFuelTanksCooledMessage.hpp"

#include "global/TextureLookup.hpp"

namespace game {

PopupFuelTanksCooledMessage::PopupFuelTanksCooledMessage()
    : GameMessage(getTexture("fuelTanksCooledMessage")) {}

} // namespace game
