#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the width and height of a display object. Shares its type id with Scale2Motion.
class SizeMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double width, double height);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startWidth = 0;
    double startHeight = 0;
    double targetWidth = 0;
    double targetHeight = 0;
    double deltaWidth = 0;
    double deltaHeight = 0;
};

} // namespace game
