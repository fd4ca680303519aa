/*
 * Computes parabolic curves from the elapsed fraction of the duration, and defines their shared
 * instances.
 */
#include "animation/easing/Quadratic.hpp"

namespace game {

double QuadraticEaseIn::update(double t, double b, double c, double d, double, double) const {
    t /= d;
    return c * t * t + b;
}

double QuadraticEaseOut::update(double t, double b, double c, double d, double, double) const {
    t /= d;
    return -c * t * (t - 2) + b;
}

double QuadraticEaseInOut::update(double t, double b, double c, double d, double, double) const {
    t /= d / 2;
    if (t < 1) {
        return c / 2 * t * t + b;
    }
    // The second half is an upside-down parabola: t = 1.5 becomes 0.5, and -c / 2 * (0.5 * -1.5 -
    // 1) gives 0.875 of the change.
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

// The constexpr constructors let these be initialized before any code runs, so static objects
// elsewhere can use them.
const QuadraticEaseIn Quadratic::easeIn;
const QuadraticEaseOut Quadratic::easeOut;
const QuadraticEaseInOut Quadratic::easeInOut;

} // namespace game
