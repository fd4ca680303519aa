/*
 * Builds a token's exit as a group of two motions of equal length, one for scale and one for
 * height. The subclasses supply only the numbers and the easing of the rise.
 */
#include "engine/TokenAnimateOutMotion.hpp"

#include "animation/easing/Back.hpp"
#include "animation/easing/Quadratic.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "animation/motion/YPositionMotion.hpp"

namespace game {

TokenAnimateOutMotion::TokenAnimateOutMotion(const std::shared_ptr<platform::DisplayObject>& token,
                                             double scaleX, double scaleY, double rise,
                                             double seconds, const IEase* riseEase) {
    auto scale = std::make_shared<Scale2Motion>();
    scale->setDisplayObject(token);
    scale->setParameters(scaleX, scaleY);
    scale->setDuration(seconds);
    // This easing first swings the other way, so the token swells a little before it shrinks.
    scale->setEaseEquation(Back::easeIn);
    auto lift = std::make_shared<YPositionMotion>();
    lift->setDisplayObject(token);
    // Needs a token that is not null: one at y 200 with a rise of 40 goes to 160.
    lift->setParameters(token->y() - rise);
    lift->setDuration(seconds);
    // Without an easing the motion keeps its own default.
    if (riseEase)
        lift->setEaseEquation(*riseEase);
    add(scale);
    add(lift);
}

SpeedTokenAnimateOutMotion::SpeedTokenAnimateOutMotion(
    const std::shared_ptr<platform::DisplayObject>& token)
    : TokenAnimateOutMotion(token, 0.2, 0.2, 40, 0.3, nullptr) {}

FuelTokenAnimateOutMotion::FuelTokenAnimateOutMotion(
    const std::shared_ptr<platform::DisplayObject>& token)
    : TokenAnimateOutMotion(token, 0.3, 0.4, 20, 0.2, &Quadratic::easeIn) {}

// Has the same values as the fuel token's exit, so a change to one does not reach the other.
StarTokenAnimateOutMotion::StarTokenAnimateOutMotion(
    const std::shared_ptr<platform::DisplayObject>& token)
    : TokenAnimateOutMotion(token, 0.3, 0.4, 20, 0.2, &Quadratic::easeIn) {}

} // namespace game
