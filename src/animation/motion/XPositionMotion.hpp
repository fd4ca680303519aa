#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the x of a display object.
class XPositionMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double x);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startX = 0;
    double targetX = 0;
    double deltaX = 0;
};

} // namespace game
