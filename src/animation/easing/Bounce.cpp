/*
 * Builds three bounce curves from one: the in curve mirrors the out curve, and the in-out curve
 * joins both at half height.
 */
#include "animation/easing/Bounce.hpp"

namespace game {

double BounceEaseOut::update(double t, double b, double c, double d, double, double) const {
    return curve(t, b, c, d);
}

double BounceEaseOut::curve(double t, double b, double c, double d) {
    t /= d;
    if (t < 1 / 2.75) {
        return c * (7.5625 * t * t) + b;
    }
    if (t < 2 / 2.75) {
        // Centres t on this arc's low point. Halfway, with b 0 and c 100, t becomes about -0.045
        // and the result about 76.6.
        t -= 1.5 / 2.75;
        return c * (7.5625 * t * t + 0.75) + b;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return c * (7.5625 * t * t + 0.9375) + b;
    }
    t -= 2.625 / 2.75;
    return c * (7.5625 * t * t + 0.984375) + b;
}

double BounceEaseIn::update(double t, double b, double c, double d, double, double) const {
    return c - BounceEaseOut::curve(d - t, 0, c, d) + b;
}

double BounceEaseInOut::update(double t, double b, double c, double d, double, double) const {
    if (t < d / 2) {
        // b goes in as 0 and is added last, so only the change is halved.
        return easeIn(t * 2, 0, c, d) * 0.5 + b;
    }
    return BounceEaseOut::curve(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
}

double BounceEaseInOut::easeIn(double t, double b, double c, double d) {
    return c - BounceEaseOut::curve(d - t, 0, c, d) + b;
}

const BounceEaseIn Bounce::easeIn;
const BounceEaseOut Bounce::easeOut;
const BounceEaseInOut Bounce::easeInOut;

} // namespace game
