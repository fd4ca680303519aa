/*
 * Runs from b past b + c and back; t is shifted to end at 0, where the overshoot vanishes.
 */
#include "animation/easing/BackEaseOut.hpp"

namespace game {

namespace {
constexpr double DEFAULT_OVERSHOOT = 1.70158;
} // namespace

double BackEaseOut::update(double t, double b, double c, double d, double a, double) const {
    const double s = a == 0 ? DEFAULT_OVERSHOOT : a;
    t = t / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}

} // namespace game
