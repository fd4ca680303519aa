#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the position of a display object.
class PositionMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double x, double y);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startX = 0;
    double startY = 0;
    double targetX = 0;
    double targetY = 0;
    double deltaX = 0;
    double deltaY = 0;
};

} // namespace game
