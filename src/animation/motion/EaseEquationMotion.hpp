#pragma once

#include "animation/interfaces/IEaseEquationMotion.hpp"
#include "animation/motion/Motion.hpp"

namespace game {

// A motion whose played frames follow an easing curve from 0 to 1 over its duration.
// Start values are captured at the first played frame after a reset, so what happens to
// the target before the start delay has passed (a start callback included) counts.
class EaseEquationMotion : public Motion, public IEaseEquationMotion {
public:
    EaseEquationMotion();

    void setEaseEquation(const IEase& value) override { ease = &value; }
    void setEaseParams(double a, double p) override;
    void reset() override;
    double getPosition() const { return position; }
    const IEase* getEaseEquation() const { return ease; }

protected:
    void playNextFrame() override;
    // Captures the start values; runs once per reset, at the first played frame.
    virtual void onBeforeStart() {}
    virtual void applyPosition(double progress) { position = progress; }
    void releaseResources() override { ease = nullptr; }

    const IEase* ease;
    bool hasStarted = false;
    double easeParamA = 0;
    double easeParamP = 0;
    double position = 0;
};

} // namespace game
