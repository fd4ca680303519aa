#pragma once

namespace game {

// A sound being played: it can be stopped and its volume changed while it plays.
class ISoundChannel {
public:
    virtual ~ISoundChannel() = default;
    virtual void stop() = 0;
    virtual void setVolume(double volume) = 0;
    virtual double volume() const = 0;
};

} // namespace game
