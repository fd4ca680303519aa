/*
 * Fills a fixed table of sounds by id through the given lookup, one lookup per listed effect, and
 * serves them by slot. Without a lookup function every slot stays empty, so getSound returns null
 * for all ids.
 */
#include "data/SoundDictionary.hpp"

#include "constants/SoundIds.hpp"
#include "engine/constants/SoundNames.hpp"

namespace game {

SoundDictionary::SoundDictionary(const SoundLookup& findSound) {
    if (!findSound) {
        return;
    }
    const std::pair<int, const char*> table[] = {
        {SoundIds::COIN, SoundNames::sfx_coin},
        {SoundIds::ROCKET_WARNING, SoundNames::sfx_rocketWarning},
        {SoundIds::ROCKET_NEAR_MISS, SoundNames::sfx_moneyDisplay},
        {SoundIds::ROCKET, SoundNames::sfx_rocket},
        {SoundIds::FUEL_TOKEN, SoundNames::sfx_fuelToken},
        {SoundIds::PAW_TOKEN, SoundNames::sfx_pawToken},
        {SoundIds::FUEL_PICKUP, SoundNames::sfx_fuelPickup},
    };
    // Ids index the ten slots directly, so each must lie in 0..9.
    for (const auto& [id, name] : table) {
        sounds_[static_cast<std::size_t>(id)] = findSound(name);
    }
}

std::shared_ptr<platform::Sound> SoundDictionary::getSound(int id) const {
    if (id < 0 || id >= SLOT_COUNT) {
        return nullptr;
    }
    return sounds_[static_cast<std::size_t>(id)];
}

} // namespace game
