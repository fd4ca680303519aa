/*
 * Evaluates damped sine waves that swing around the start value, the end value or both. The exact
 * endpoints return early; after that a zero period gets its default from the duration, and
 * ElasticWave settles amplitude and shift before the sine is taken. The calls keep no state, so
 * one shared instance can serve many motions at once.
 */
#include "animation/easing/Elastic.hpp"

#include <cmath>
#include <numbers>

namespace game {

double ElasticEaseIn::update(double t, double b, double c, double d, double a, double p) const {
    if (t == 0) {
        return b;
    }
    t /= d;
    if (t == 1) {
        return b + c;
    }
    // The period has to be settled before the wave is built, as the shift is derived from it; with
    // d = 2 the default is 0.6.
    if (p == 0) {
        p = d * 0.3;
    }
    const ElasticWave wave = ElasticWave::of(c, a, p);
    a = wave.amplitude;
    const double s = wave.shift;
    t -= 1;
    return -(a * std::pow(2.0, 10 * t) * std::sin((t * d - s) * (2 * std::numbers::pi) / p)) + b;
}

double ElasticEaseOut::update(double t, double b, double c, double d, double a, double p) const {
    if (t == 0) {
        return b;
    }
    t /= d;
    if (t == 1) {
        return b + c;
    }
    if (p == 0) {
        p = d * 0.3;
    }
    const ElasticWave wave = ElasticWave::of(c, a, p);
    a = wave.amplitude;
    const double s = wave.shift;
    return a * std::pow(2.0, -10 * t) * std::sin((t * d - s) * (2 * std::numbers::pi) / p) + c + b;
}

double ElasticEaseInOut::update(double t, double b, double c, double d, double a, double p) const {
    if (t == 0) {
        return b;
    }
    // Halving d makes t run from 0 to 2, so after the subtraction below its sign tells the halves
    // apart: d = 4 and t = 1 give 0.5, then -0.5, in the growing half.
    t /= d / 2;
    if (t == 2) {
        return b + c;
    }
    if (p == 0) {
        p = d * (0.3 * 1.5);
    }
    const ElasticWave wave = ElasticWave::of(c, a, p);
    a = wave.amplitude;
    const double s = wave.shift;
    t -= 1;
    const double swing = std::sin((t * d - s) * (2 * std::numbers::pi) / p);
    if (t < 0) {
        return -0.5 * (a * std::pow(2.0, 10 * t) * swing) + b;
    }
    return a * std::pow(2.0, -10 * t) * swing * 0.5 + c + b;
}

const ElasticEaseIn Elastic::easeIn;
const ElasticEaseOut Elastic::easeOut;
const ElasticEaseInOut Elastic::easeInOut;

} // namespace game
