/*
 * Answers play requests with channel records instead of sound and keeps each record in a list for
 * later inspection. The channels share one global volume value through a pointer, so a change also
 * reaches those handed out earlier. A stopped channel stays in the list, so counts go by its
 * playing flag.
 */
#include "platform/audio/RecordingAudioOutput.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

double RecordingAudioOutput::RecordedChannel::effectiveVolume() const {
    return playing_ ? volume_ * *globalVolume_ : 0;
}

std::shared_ptr<Sound> RecordingAudioOutput::loadSound(const std::uint8_t* bytes, std::size_t size,
                                                       const std::string& name) {
    // The bytes are not decoded: a non-empty buffer loads whatever it holds, and only its size is
    // kept.
    if (failLoads || !bytes || size == 0) {
        return nullptr;
    }
    return std::make_shared<RecordedSound>(name, size);
}

std::shared_ptr<Sound> RecordingAudioOutput::makeSound(const std::string& name) {
    return std::make_shared<RecordedSound>(name, 0);
}

std::shared_ptr<SoundChannel> RecordingAudioOutput::play(const std::shared_ptr<Sound>& sound,
                                                         double volume, int loops) {
    if (!sound) {
        return nullptr;
    }
    // Music and ended channels take no slot. With a limit of 2 and two effects playing, a third
    // gets null until one ends.
    if (effectChannelLimit) {
        const auto effectsPlaying =
            std::count_if(channels_.begin(), channels_.end(), [](const auto& channel) {
                return channel->isPlaying() && !channel->isMusic();
            });
        if (static_cast<std::size_t>(effectsPlaying) >= *effectChannelLimit) {
            return nullptr;
        }
    }
    auto channel =
        std::make_shared<RecordedChannel>(globalVolume_, sound->name(), volume, loops, false);
    channels_.push_back(channel);
    return channel;
}

std::shared_ptr<SoundChannel> RecordingAudioOutput::playMusic(const std::shared_ptr<Sound>& sound,
                                                              double volume, int loops) {
    if (!sound) {
        return nullptr;
    }
    // The old channel stays in channels_, so without this stop it would go on counting as playing.
    if (music_) {
        music_->stop();
    }
    music_ = std::make_shared<RecordedChannel>(globalVolume_, sound->name(), volume, loops, true);
    channels_.push_back(music_);
    return music_;
}

// The finite test comes first because clamp lets NaN through; infinity becomes 0 too, not 1.
void RecordingAudioOutput::setGlobalVolume(double volume) {
    *globalVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
}

void RecordingAudioOutput::stopAll() {
    for (auto& channel : channels_) {
        channel->stop();
    }
}

std::size_t RecordingAudioOutput::playingCount() const {
    return static_cast<std::size_t>(std::count_if(channels_.begin(), channels_.end(),
                                                  [](const auto& c) { return c->isPlaying(); }));
}

} // namespace platform
