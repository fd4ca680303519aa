/*
 * Backs away from b first, then passes b + c and settles on it.
 */
#include "animation/easing/BackEaseInOut.hpp"

namespace game {

namespace {
constexpr double DEFAULT_OVERSHOOT = 1.70158;
constexpr double IN_OUT_FACTOR = 1.525;
} // namespace

double BackEaseInOut::update(double t, double b, double c, double d, double a, double) const {
    const double s = (a == 0 ? DEFAULT_OVERSHOOT : a) * IN_OUT_FACTOR;
    t /= d / 2;
    if (t < 1) {
        return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    }
    // The second half counts from -1 up to 0, where the result is b + c.
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

} // namespace game
