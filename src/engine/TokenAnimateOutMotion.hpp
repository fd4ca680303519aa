#pragma once

#include "animation/interfaces/IEase.hpp"
#include "animation/motion/GroupMotion.hpp"

#include <memory>

namespace platform {
class DisplayObject;
}

namespace game {

// The exit of a taken token: its scales and its rise run side by side. The rise target
// is fixed from the token's y when the motion is made.
class TokenAnimateOutMotion : public GroupMotion {
public:
    TokenAnimateOutMotion(const std::shared_ptr<platform::DisplayObject>& token, double scaleX,
                          double scaleY, double rise, double seconds, const IEase* riseEase);
};

class SpeedTokenAnimateOutMotion : public TokenAnimateOutMotion {
public:
    explicit SpeedTokenAnimateOutMotion(const std::shared_ptr<platform::DisplayObject>& token);
};

class FuelTokenAnimateOutMotion : public TokenAnimateOutMotion {
public:
    explicit FuelTokenAnimateOutMotion(const std::shared_ptr<platform::DisplayObject>& token);
};

class StarTokenAnimateOutMotion : public TokenAnimateOutMotion {
public:
    explicit StarTokenAnimateOutMotion(const std::shared_ptr<platform::DisplayObject>& token);
};

} // namespace game
