/*
 * Lets the wave grow over the first half of the time and die away over the second.
 */
#include "animation/easing/ElasticEaseInOut.hpp"

#include <cmath>
#include <numbers>

namespace game {

double ElasticEaseInOut::update(double t, double b, double c, double d, double a, double p) const {
    if (t == 0) {
        return b;
    }
    t /= d / 2;
    if (t == 2) {
        return b + c;
    }
    if (p == 0) {
        p = d * (0.3 * 1.5);
    }
    double s = 0;
    if (a == 0 || a < std::abs(c)) {
        a = c;
        s = p / 4;
    } else {
        s = p / (2 * std::numbers::pi) * std::asin(c / a);
    }
    t -= 1;
    const double wave = std::sin((t * d - s) * (2 * std::numbers::pi) / p);
    // The halves meet in the middle: with the default amplitude the sine is -1 there, and both
    // formulas give b + c / 2.
    if (t < 0) {
        return -0.5 * (a * std::pow(2.0, 10 * t) * wave) + b;
    }
    return a * std::pow(2.0, -10 * t) * wave * 0.5 + c + b;
}

} // namespace game
