#pragma once

#include "platform/audio/SoundChannel.hpp"

namespace game {

// A channel that plays nothing: the music slot holds one before any music has
// played, so its volume can always be set.
class IdleSoundChannel : public platform::SoundChannel {
public:
    void stop() override {}
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }
    bool isPlaying() const override { return false; }

private:
    double volume_ = 1.0;
};

} // namespace game
