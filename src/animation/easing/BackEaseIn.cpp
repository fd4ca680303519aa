#include "animation/easing/BackEaseIn.hpp"

namespace game {

namespace {
// An overshoot of 0 also means the usual one: a back curve cannot be flat.
constexpr double DEFAULT_OVERSHOOT = 1.70158;
} // namespace

double BackEaseIn::update(double t, double b, double c, double d, double a, double) const {
    const double s = a == 0 ? DEFAULT_OVERSHOOT : a;
    t /= d;
    return c * t * t * ((s + 1) * t - s) + b;
}

} // namespace game
