#pragma once

#include "animation/motion/EaseEquationMotion.hpp"

namespace game {

// Produces an eased number for its callbacks to read (tints, filter amounts, counters).
// It has no target unless one is set, so two keyless number motions replace each other.
class NumberMotion : public EaseEquationMotion {
public:
    int getType() const override;
    void setObject(MotionKey key) override { motionObject_ = key; }
    MotionKey getObject() const override { return motionObject_; }
    // Stores both values and shows the start value at once.
    void setParameters(double start, double target);
    double getCurrentValue() const { return currentValue_; }

    // The change in the latest played frame.
    double offsetValue = 0;

protected:
    void onBeforeStart() override;
    void applyPosition(double progress) override;

private:
    double startValue_ = 0;
    double targetValue_ = 0;
    double deltaValue_ = 0;
    double currentValue_ = 0;
    MotionKey motionObject_;
};

} // namespace game
