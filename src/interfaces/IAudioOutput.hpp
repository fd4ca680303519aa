#pragma once

#include "interfaces/ISound.hpp"

#include <memory>
#include <string>

namespace game {

// What sound needs of the platform: the loaded sounds by name and the one
// global volume that scales every channel.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;
    virtual std::shared_ptr<ISound> findSound(const std::string& name) = 0;
    virtual void setGlobalVolume(double volume) = 0;
};

} // namespace game
