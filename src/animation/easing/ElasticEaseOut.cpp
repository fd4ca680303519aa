/*
 * Begins with wide swings that decay exponentially onto the end value.
 */
#include "animation/easing/ElasticEaseOut.hpp"

#include "animation/easing/ElasticWave.hpp"

#include <cmath>
#include <numbers>

namespace game {

double ElasticEaseOut::update(double t, double b, double c, double d, double a, double p) const {
    if (t == 0) {
        return b;
    }
    t /= d;
    // The decay still leaves 2^-10 of the amplitude at t = 1, so the end value is returned
    // directly to land on it exactly.
    if (t == 1) {
        return b + c;
    }
    if (p == 0) {
        p = d * 0.3;
    }
    const ElasticWave wave = ElasticWave::of(c, a, p);
    a = wave.amplitude;
    const double s = wave.shift;
    return a * std::pow(2.0, -10 * t) * std::sin((t * d - s) * (2 * std::numbers::pi) / p) + c + b;
}

} // namespace game
