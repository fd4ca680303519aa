/*
 * Grows a sine wave exponentially away from the start value, so the swings are widest near the
 * end.
 */
#include "animation/easing/ElasticEaseIn.hpp"

#include <cmath>
#include <numbers>

namespace game {

double ElasticEaseIn::update(double t, double b, double c, double d, double a, double p) const {
    if (t == 0) {
        return b;
    }
    t /= d;
    if (t == 1) {
        return b + c;
    }
    if (p == 0) {
        p = d * 0.3;
    }
    double s = 0;
    if (a == 0 || a < std::abs(c)) {
        a = c;
        s = p / 4;
    } else {
        // In this branch a is at least |c|, so the asin argument stays within -1 to 1.
        s = p / (2 * std::numbers::pi) * std::asin(c / a);
    }
    t -= 1;
    return -(a * std::pow(2.0, 10 * t) * std::sin((t * d - s) * (2 * std::numbers::pi) / p)) + b;
}

} // namespace game
