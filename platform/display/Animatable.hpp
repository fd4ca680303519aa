#pragma once

namespace platform {

// Anything that changes every frame. Clocks call advanceTime with the seconds passed
// since the previous frame.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace platform
