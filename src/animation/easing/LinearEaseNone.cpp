/*
 * Adds to the start value the share of the change that matches the elapsed time.
 */
#include "animation/easing/LinearEaseNone.hpp"

namespace game {

double LinearEaseNone::update(double t, double b, double c, double d, double, double) const {
    return c * t / d + b;
}

} // namespace game
