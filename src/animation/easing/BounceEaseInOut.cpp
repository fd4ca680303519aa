/*
 * Joins a mirrored bounce and a forward one, both at double speed and half height.
 */
#include "animation/easing/BounceEaseInOut.hpp"

#include "animation/easing/BounceEaseOut.hpp"

namespace game {

double BounceEaseInOut::update(double t, double b, double c, double d, double, double) const {
    if (t < d / 2) {
        return easeIn(t * 2, 0, c, d) * 0.5 + b;
    }
    // At t = d / 2 the curve gives 0, leaving b + c / 2.
    return BounceEaseOut::curve(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double BounceEaseInOut::easeIn(double t, double b, double c, double d) {
    return c - BounceEaseOut::curve(d - t, 0, c, d) + b;
}

} // namespace game
