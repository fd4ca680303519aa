#pragma once

#include "animation/interfaces/IEase.hpp"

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

class ElasticEaseIn final : public IEase {
public:
    constexpr ElasticEaseIn() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

class ElasticEaseOut final : public IEase {
public:
    constexpr ElasticEaseOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

class ElasticEaseInOut final : public IEase {
public:
    constexpr ElasticEaseInOut() = default;
    double update(double t, double b, double c, double d, double a = 0,
                  double p = 0) const override;
};

// The shared instances of the elastic curves; they hold no state.
struct Elastic {
    static const ElasticEaseIn easeIn;
    static const ElasticEaseOut easeOut;
    static const ElasticEaseInOut easeInOut;
};

} // namespace game
