#pragma once

#include "animation/interfaces/IFrameAnimatable.hpp"

#include <memory>

namespace game {

// The frame clock as the motion engine sees it: one registration per object,
// removal of an unregistered object does nothing.
class IFrameClock {
public:
    virtual ~IFrameClock() = default;
    virtual void add(const std::shared_ptr<IFrameAnimatable>& object) = 0;
    virtual void remove(const IFrameAnimatable* object) = 0;
};

} // namespace game
