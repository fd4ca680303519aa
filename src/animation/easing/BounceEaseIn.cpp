/*
 * Mirrors the out curve in time and value: at t = 0 it gives b.
 */
#include "animation/easing/BounceEaseIn.hpp"

#include "animation/easing/BounceEaseOut.hpp"

namespace game {

double BounceEaseIn::update(double t, double b, double c, double d, double, double) const {
    return c - BounceEaseOut::curve(d - t, 0, c, d) + b;
}

} // namespace game
