#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the width and height of a display object. Shares its type id with Scale2Motion.
class SizeMotion : public DisplayPropertyMotion {
public:
    // The object's width and height setters may be overridden.
    SizeMotion() : DisplayPropertyMotion(WriteHold::Hold) {}

    int getType() const override;
    void setParameters(double width, double height);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startWidth_ = 0;
    double startHeight_ = 0;
    double targetWidth_ = 0;
    double targetHeight_ = 0;
    double deltaWidth_ = 0;
    double deltaHeight_ = 0;
};

} // namespace game
