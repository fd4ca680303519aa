#pragma once

#include "animation/motion/SequenceMotion.hpp"
#include "platform/display/DisplayObject.hpp"

#include <memory>

namespace game {

// An endless pulse: shrinks the object by 0.1 of scale and back, holding 0.1 s at each
// end, around the scale it has when built. One cycle lasts duration + 0.2 s.
class ScaleBounceMotion : public SequenceMotion {
public:
    explicit ScaleBounceMotion(const std::shared_ptr<platform::DisplayObject>& displayObject,
                               double duration = 0.4);
};

} // namespace game
