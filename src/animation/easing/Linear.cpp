/*
 * Changes the value in proportion to time and defines the shared instance that callers can refer
 * to.
 */
#include "animation/easing/Linear.hpp"

namespace game {

double LinearEaseNone::update(double t, double b, double c, double d, double, double) const {
    return c * t / d + b;
}

const LinearEaseNone Linear::none;

} // namespace game
