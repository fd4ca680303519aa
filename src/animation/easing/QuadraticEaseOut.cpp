/*
 * Slows toward the end, with three quarters of the change covered at half the time.
 */
#include "animation/easing/QuadraticEaseOut.hpp"

namespace game {

double QuadraticEaseOut::update(double t, double b, double c, double d, double, double) const {
    t /= d;
    return -c * t * (t - 2) + b;
}

} // namespace game
