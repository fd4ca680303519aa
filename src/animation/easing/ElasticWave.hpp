#pragma once

#include <cmath>
#include <numbers>

namespace game {

// The amplitude and phase shift the three elastic curves share: an amplitude below the
// change (or none) becomes the change itself with a quarter-period shift.
struct ElasticWave {
    double amplitude;
    double shift;

    static ElasticWave of(double change, double amplitude, double period) {
        if (amplitude == 0 || amplitude < std::abs(change)) {
            return {change, period / 4};
        }
        return {amplitude, period / (2 * std::numbers::pi) * std::asin(change / amplitude)};
    }
};

} // namespace game
