#pragma once

namespace platform {

// One playing sound. Stopping it or changing its volume after it has ended does nothing.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    virtual void stop() = 0;
    // 0 is silence, 1 the sound as recorded, above 1 louder (clipped, never wrapped);
    // the output's global volume scales it further.
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
    virtual bool isPlaying() const = 0;
};

} // namespace platform
