/*
 * Numbers a play's single textures without gaps from 0.
 */
#pragma once

namespace game {

// Keys of a play's single-texture table.
struct GameTextureIds {
    static constexpr int STAR_PARTICLE = 0;
    static constexpr int SMOKE_PARTICLE = 1;
    static constexpr int SLIDE_PARTICLE = 2;
    static constexpr int COIN_PARTICLE = 3;
    static constexpr int ROCKET_WARNING_CLOSE = 4;
    static constexpr int ROCKET_BLUE_WARNING_CLOSE = 5;
    static constexpr int BOOST_PARTICLE = 6;
    static constexpr int SPEED_TOKEN = 7;
    static constexpr int FUEL_TOKEN = 8;
    static constexpr int STAR_TOKEN = 9;
    // One more than the highest key: a new key would take 10 and raise this to 11.
    static constexpr int COUNT = 10;
};

} // namespace game
