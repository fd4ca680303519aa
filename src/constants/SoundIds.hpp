#pragma once

namespace game {

// Effects reachable by a small number through SoundDictionary.
struct SoundIds {
    static constexpr int COIN = 0;
    static constexpr int ROCKET_WARNING = 1;
    static constexpr int ROCKET_NEAR_MISS = 2;
    static constexpr int ROCKET = 3;
    static constexpr int FUEL_TOKEN = 4;
    static constexpr int PAW_TOKEN = 5;
    static constexpr int FUEL_PICKUP = 6;
};

} // namespace game
