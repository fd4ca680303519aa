#pragma once

#include "interfaces/ISoundChannel.hpp"

namespace game {

// A channel that plays nothing: the music slot holds one before any music has
// played, so its volume can always be set.
class IdleSoundChannel : public ISoundChannel {
public:
    void stop() override {}
    void setVolume(double volume) override { volume_ = volume; }
    double volume() const override { return volume_; }

private:
    double volume_ = 1.0;
};

} // namespace game
