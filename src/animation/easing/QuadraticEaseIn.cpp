/*
 * Scales the change by the square of the elapsed fraction, so the value starts slowly.
 */
#include "animation/easing/QuadraticEaseIn.hpp"

namespace game {

double QuadraticEaseIn::update(double t, double b, double c, double d, double, double) const {
    t /= d;
    return c * t * t + b;
}

} // namespace game
