/*
 * Turns the time since the start delay into eased progress and passes it to applyPosition(), after
 * a single capture of start values.
 */
#include "animation/motion/EaseEquationMotion.hpp"

#include "animation/easing/Quadratic.hpp"

#include <algorithm>

namespace game {

EaseEquationMotion::EaseEquationMotion() : ease(&Quadratic::easeOut) {
    duration = 0.5;
}

void EaseEquationMotion::setEaseParams(double a, double p) {
    easeParamA = a;
    easeParamP = p;
}

void EaseEquationMotion::reset() {
    Motion::reset();
    hasStarted = false;
    position = 0;
}

void EaseEquationMotion::playNextFrame() {
    if (!hasStarted) {
        onBeforeStart();
        hasStarted = true;
    }
    double progress = 1;
    // A zero duration jumps straight to the end, which also keeps the curve from dividing by zero.
    if (duration > 0) {
        if (ease == nullptr) {
            return;
        }
        // The cap holds the final value through the end delay: delay 1, duration 2 and passed time
        // 3.5 give t = 2.
        const double t = std::min(duration, passedTime - startDelay);
        progress = ease->update(t, 0, 1, duration, easeParamA, easeParamP);
    }
    applyPosition(progress);
}

} // namespace game
