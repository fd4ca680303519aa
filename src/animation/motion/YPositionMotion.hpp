/*
 * Declares a vertical motion given only its destination; the starting y is read from the object.
 */
#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the y of a display object.
class YPositionMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double y);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    // Start and delta are valid only after captureStart has run.
    double startY_ = 0;
    double targetY_ = 0;
    double deltaY_ = 0;
};

} // namespace game
