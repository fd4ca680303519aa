#pragma once

#include "interfaces/ISoundChannel.hpp"

#include <memory>
#include <optional>

namespace game {

// A loaded sound asset.
class ISound {
public:
    virtual ~ISound() = default;
    // Plays from `startMs` with `loops` repetitions (0: once); without a volume at
    // the sound's own level. None when no channel is free.
    virtual std::shared_ptr<ISoundChannel> play(double startMs, int loops,
                                                std::optional<double> volume) = 0;
};

} // namespace game
