/*
 * Computes curves from b to b + c over time d that overshoot at the start, the end or both. d must
 * not be zero.
 */
#include "animation/easing/Back.hpp"

namespace game {

namespace {
// An overshoot of 0 also means the usual one: a back curve cannot be flat.
constexpr double DEFAULT_OVERSHOOT = 1.70158;
constexpr double IN_OUT_FACTOR = 1.525;
} // namespace

double BackEaseIn::update(double t, double b, double c, double d, double a, double) const {
    const double s = a == 0 ? DEFAULT_OVERSHOOT : a;
    t /= d;
    // Halfway, with b 0, c 100 and the default overshoot, this gives about -8.8: the value first
    // backs away.
    return c * t * t * ((s + 1) * t - s) + b;
}

double BackEaseOut::update(double t, double b, double c, double d, double a, double) const {
    const double s = a == 0 ? DEFAULT_OVERSHOOT : a;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

double BackEaseInOut::update(double t, double b, double c, double d, double a, double) const {
    const double s = (a == 0 ? DEFAULT_OVERSHOOT : a) * IN_OUT_FACTOR;
    t /= d / 2;
    if (t < 1) {
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    }
    // Moves 1..2 to -1..0, so the halves meet at b + c / 2.
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

const BackEaseIn Back::easeIn;
const BackEaseOut Back::easeOut;
const BackEaseInOut Back::easeInOut;

} // namespace game
