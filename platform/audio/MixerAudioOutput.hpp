#pragma once

#include "platform/audio/AudioOutput.hpp"

#include <memory>
#include <string>

namespace platform {

// AudioOutput over SDL_mixer: 16-bit stereo at 44.1 kHz, channel 0 kept for music.
// Volumes above 1 go through a per-channel effect that amplifies and clips the samples.
class MixerAudioOutput : public AudioOutput {
public:
    static constexpr int CHANNEL_COUNT = 32;

    // Opens the default audio device, or SDL's dummy driver when there is none (no sound
    // card); empty only when even that fails.
    static std::unique_ptr<MixerAudioOutput> open(std::string* error = nullptr);
    ~MixerAudioOutput() override;

    MixerAudioOutput(const MixerAudioOutput&) = delete;
    MixerAudioOutput& operator=(const MixerAudioOutput&) = delete;

    std::shared_ptr<Sound> loadSound(const std::uint8_t* bytes, std::size_t size,
                                     const std::string& name) override;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double volume = 1,
                                       int loops = 0) override;
    std::shared_ptr<SoundChannel> playMusic(const std::shared_ptr<Sound>& sound, double volume = 1,
                                            int loops = FOREVER) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override;
    void stopAll() override;

    const std::string& driverName() const { return driverName_; }
    // True when the default device failed and the dummy driver stands in.
    bool usesFallbackDriver() const { return fallback_; }

    struct State;

private:
    MixerAudioOutput(std::shared_ptr<State> state, std::string driverName, bool fallback);
    std::shared_ptr<SoundChannel> startOn(int channel, const std::shared_ptr<Sound>& sound,
                                          double volume, int loops);

    std::shared_ptr<State> state_;
    std::string driverName_;
    bool fallback_;
};

} // namespace platform
