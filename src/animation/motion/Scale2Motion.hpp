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
    double startScaleX_ = 0;
    double startScaleY_ = 0;
    double targetScaleX_ = 0;
    double targetScaleY_ = 0;
    double deltaScaleX_ = 0;
    double deltaScaleY_ = 0;
};

} // namespace game
