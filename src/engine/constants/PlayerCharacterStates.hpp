#pragma once

namespace game {

// States of the pet in play; 0 means none yet.
struct PlayerCharacterStates {
    static constexpr int RUNNING = 1;
    static constexpr int FLY_START = 2;
    static constexpr int FLY_END = 3;
    static constexpr int SLIDING = 4;
    static constexpr int BOOST = 5;
    static constexpr int LANDING = 6;
    static constexpr int DEATH = 7;
};

} // namespace game
