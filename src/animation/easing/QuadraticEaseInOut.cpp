/*
 * Speeds up over the first half of the time and mirrors that as a slowdown over the second.
 */
#include "animation/easing/QuadraticEaseInOut.hpp"

namespace game {

double QuadraticEaseInOut::update(double t, double b, double c, double d, double, double) const {
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t + b;
    }
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

} // namespace game
