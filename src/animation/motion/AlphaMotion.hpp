#pragma once

#include "animation/motion/DisplayPropertyMotion.hpp"

namespace game {

// Eases the alpha of a display object to a target.
class AlphaMotion : public DisplayPropertyMotion {
public:
    int getType() const override;
    void setParameters(double alpha);

protected:
    void captureStart(platform::DisplayObject& object) override;
    void write(platform::DisplayObject& object, double progress) override;

private:
    double startAlpha_ = 0;
    double targetAlpha_ = 0;
    double deltaAlpha_ = 0;
};

} // namespace game
