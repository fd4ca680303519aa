#pragma once

#include "platform/audio/AudioOutput.hpp"

#include <optional>
#include <vector>

namespace platform {

// Test double (and silent stand-in): plays nothing, remembers everything. Sounds never
// end by themselves; tests end them with RecordedChannel::finish().
class RecordingAudioOutput : public AudioOutput {
public:
    class RecordedSound : public Sound {
    public:
        RecordedSound(std::string name, std::size_t byteCount)
            : name_(std::move(name)), byteCount_(byteCount) {}
        const std::string& name() const override { return name_; }
        double durationSeconds() const override { return 1; }
        std::size_t byteCount() const { return byteCount_; }

    private:
        std::string name_;
        std::size_t byteCount_;
    };

    class RecordedChannel : public SoundChannel {
    public:
        RecordedChannel(std::shared_ptr<const double> globalVolume, std::string soundName,
                        double volume, int loops, bool music)
            : globalVolume_(std::move(globalVolume)), soundName_(std::move(soundName)),
              volume_(volume), loops_(loops), music_(music) {}

        void stop() override { playing_ = false; }
        void setVolume(double volume) override { volume_ = volume; }
        double volume() const override { return volume_; }
        bool isPlaying() const override { return playing_; }

        void finish() { playing_ = false; }
        const std::string& soundName() const { return soundName_; }
        int loops() const { return loops_; }
        bool isMusic() const { return music_; }
        // What would be heard: own volume times the global volume, while playing.
        double effectiveVolume() const;

    private:
        std::shared_ptr<const double> globalVolume_;
        std::string soundName_;
        double volume_;
        int loops_;
        bool music_;
        bool playing_ = true;
    };

    std::shared_ptr<Sound> loadSound(const std::uint8_t* bytes, std::size_t size,
                                     const std::string& name) override;
    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double volume = 1,
                                       int loops = 0) override;
    std::shared_ptr<SoundChannel> playMusic(const std::shared_ptr<Sound>& sound, double volume = 1,
                                            int loops = FOREVER) override;
    void setGlobalVolume(double volume) override;
    double globalVolume() const override { return *globalVolume_; }
    void stopAll() override;

    // Makes a loaded-looking sound without bytes.
    std::shared_ptr<Sound> makeSound(const std::string& name);

    // Every channel handed out, in order (music included).
    const std::vector<std::shared_ptr<RecordedChannel>>& channels() const { return channels_; }
    std::size_t playingCount() const;
    std::shared_ptr<RecordedChannel> music() const { return music_; }

    // How many effects may play at once before play() gives none.
    std::optional<std::size_t> effectChannelLimit;
    // Makes loadSound fail as with undecodable bytes.
    bool failLoads = false;

private:
    std::vector<std::shared_ptr<RecordedChannel>> channels_;
    std::shared_ptr<RecordedChannel> music_;
    std::shared_ptr<double> globalVolume_ = std::make_shared<double>(1);
};

} // namespace platform
