#include "animation/easing/BounceEaseIn.hpp"

namespace game {

double BounceEaseIn::update(double t, double b, double c, double d, double, double) const {
    return c - bounceOut(d - t, 0, c, d) + b;
}

double BounceEaseIn::bounceOut(double t, double b, double c, double d) {
    t /= d;
    if (t < 1 / 2.75) {
        return c * (7.5625 * t * t) + b;
    }
    if (t < 2 / 2.75) {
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

} // namespace game
