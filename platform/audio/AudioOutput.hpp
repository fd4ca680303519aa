#pragma once

#include "platform/audio/Sound.hpp"
#include "platform/audio/SoundChannel.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// Sound playback: effects on any free channel, music on a channel of its own, and one
// global volume over everything. Call from the main thread only.
class AudioOutput {
public:
    // Loop counts: 0 plays once, N plays N more times, FOREVER repeats until stopped.
    static constexpr int FOREVER = -1;

    virtual ~AudioOutput() = default;

    // Decodes WAV or OGG file bytes; empty (with a log line) when they are not a sound.
    virtual std::shared_ptr<Sound> loadSound(const std::uint8_t* bytes, std::size_t size,
                                             const std::string& name) = 0;

    // Starts `sound` from its beginning. Empty when no channel is free or the sound is
    // empty or came from another output.
    virtual std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound,
                                               double volume = 1, int loops = 0) = 0;

    // Replaces whatever plays on the music channel.
    virtual std::shared_ptr<SoundChannel> playMusic(const std::shared_ptr<Sound>& sound,
                                                    double volume = 1, int loops = FOREVER) = 0;

    // 0..1 (clamped), applied to every channel, playing or started later.
    virtual void setGlobalVolume(double volume) = 0;
    virtual double globalVolume() const = 0;

    virtual void stopAll() = 0;
};

} // namespace platform
