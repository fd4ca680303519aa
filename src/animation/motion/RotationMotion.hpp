#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the rotation of a display object, in radians.
class RotationMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double rotation);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startRotation_ = 0;
    double targetRotation_ = 0;
    double deltaRotation_ = 0;
};

} // namespace game
