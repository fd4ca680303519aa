#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases both scales of a display object. Shares its type id with SizeMotion.
class Scale2Motion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double scaleX, double scaleY);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startScaleX = 0;
    double startScaleY = 0;
    double targetScaleX = 0;
    double targetScaleY = 0;
    double deltaScaleX = 0;
    double deltaScaleY = 0;
};

} // namespace game
