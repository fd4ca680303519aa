#pragma once

#include <string>

namespace platform {

// A decoded sound, ready to play on the AudioOutput that loaded it.
class Sound {
public:
    virtual ~Sound() = default;
    virtual const std::string& name() const = 0;
    virtual double durationSeconds() const = 0;
};

} // namespace platform
