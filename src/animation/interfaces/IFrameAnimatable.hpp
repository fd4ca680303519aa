#pragma once

namespace game {

// Something the frame clock advances once per frame with the elapsed seconds.
class IFrameAnimatable {
public:
    virtual ~IFrameAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace game
