/*
 * Factors between degrees and radians: 180 times the first gives pi.
 */
#pragma once

namespace game {

struct WorldConstants {
    static constexpr double DEGREE_RADIANS = 0.017453292519943295;
    static constexpr double RADIANS_DEGREE = 57.29577951308232;
};

} // namespace game
