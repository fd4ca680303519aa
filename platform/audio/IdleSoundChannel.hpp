#pragma once

#include "platform/audio/SoundChannel.hpp"

namespace platform {

// A channel that plays nothing but keeps its volume: a slot that must always hold a
// channel starts with one of these.
class IdleSoundChannel : public SoundChannel {
public:
    void stop() override {}
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }
    bool isPlaying() const override { return false; }

private:
    double volume_ = 1;
};

} // namespace platform
