/*
 * Plays sounds through SDL_mixer, with one channel kept for music and the others for effects. open
 * sets up the device, loadSound decodes bytes into a chunk, and startOn puts that chunk on a
 * channel and returns a handle to it. Each channel has a slot with its sound, volume and
 * generation; a handle acts only while its own generation matches the slot's. Volume changes, per
 * sound or global, meet in State::apply, which divides the result between the mixer's volume and a
 * gain applied on the audio thread.
 */
#include "platform/audio/MixerAudioOutput.hpp"

#include "platform/audio/SampleGain.hpp"
#include "platform/runtime/Log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace platform {

namespace {

constexpr int MUSIC_CHANNEL = 0;
constexpr int SAMPLE_RATE = 44100;
constexpr int CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;

class MixerSound : public Sound {
public:
    MixerSound(Mix_Chunk* chunk, std::string name) : chunk_(chunk), name_(std::move(name)) {}
    ~MixerSound() override { Mix_FreeChunk(chunk_); }

    const std::string& name() const override { return name_; }
    // alen counts bytes in the device format: 44100 frames of 2 channels at 2 bytes each make
    // 176400 bytes a second, so 352800 bytes last 2 seconds.
    double durationSeconds() const override {
        const double bytesPerSecond = SAMPLE_RATE * CHANNELS * sizeof(std::int16_t);
        return chunk_->alen / bytesPerSecond;
    }
    Mix_Chunk* chunk() const { return chunk_; }

private:
    Mix_Chunk* chunk_;
    std::string name_;
};

} // namespace

struct MixerAudioOutput::State {
    // Allocated one by one so that the address stays fixed: the mixer keeps a raw pointer to the
    // slot for gainEffect.
    struct Slot {
        // Read by the audio thread's effect; written on the main thread.
        std::atomic<float> gain{1};
        // Raised by startOn and the destructor, never lowered, so an older handle cannot match
        // again.
        std::uint64_t generation = 0;
        double volume = 1;
        std::shared_ptr<MixerSound> sound; // kept alive while it may play
    };

    std::vector<std::unique_ptr<Slot>> slots;
    double globalVolume = 1;

    // Has to run after either volume changes. A slot volume of 0.5 under a global 0.5 passes 0.25
    // to the split.
    void apply(int channel) {
        Slot& slot = *slots[static_cast<std::size_t>(channel)];
        const auto split = SampleGain::split(slot.volume * globalVolume);
        slot.gain.store(static_cast<float>(split.sampleGain), std::memory_order_relaxed);
        Mix_Volume(channel, split.mixerVolume);
    }

    // Scales the samples in place. length is in bytes, so 4096 bytes are 2048 samples.
    static void gainEffect(int, void* stream, int length, void* userData) {
        const auto* slot = static_cast<const Slot*>(userData);
        const float gain = slot->gain.load(std::memory_order_relaxed);
        if (gain != 1.0f) {
            SampleGain::applyS16(static_cast<std::int16_t*>(stream),
                                 static_cast<std::size_t>(length) / sizeof(std::int16_t), gain);
        }
    }
};

namespace {

// Holds the state weakly, so a handle may outlive the output without keeping its slots alive.
class MixerChannel : public SoundChannel {
public:
    MixerChannel(std::weak_ptr<MixerAudioOutput::State> state, int channel,
                 std::uint64_t generation, double volume)
        : state_(std::move(state)), channel_(channel), generation_(generation), volume_(volume) {}

    void stop() override {
        if (currentSlot()) {
            Mix_HaltChannel(channel_);
        }
    }
    void setVolume(double volume) override {
        // NaN, infinite and negative values become 0. The result is kept even when the channel is
        // lost, so volume() still reports it.
        volume_ = std::isfinite(volume) ? std::max(volume, 0.0) : 0.0;
        if (auto* slot = currentSlot()) {
            slot->volume = volume_;
            state_.lock()->apply(channel_);
        }
    }
    double volume() const override { return volume_; }
    // The generation still matches after a sound runs out by itself, so the mixer has to be asked
    // too.
    bool isPlaying() const override { return currentSlot() && Mix_Playing(channel_) != 0; }

private:
    // The slot while this sound still owns its channel; null once another sound took it.
    MixerAudioOutput::State::Slot* currentSlot() const {
        auto state = state_.lock();
        if (!state) {
            return nullptr;
        }
        auto& slot = *state->slots[static_cast<std::size_t>(channel_)];
        return slot.generation == generation_ ? &slot : nullptr;
    }

    std::weak_ptr<MixerAudioOutput::State> state_;
    int channel_;
    std::uint64_t generation_;
    double volume_;
};

// Undoes the SDL audio start when the mixer refuses the device, so open can try again with another
// driver.
bool openDevice(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // Exactly this format, so the gain effect can rely on 16-bit samples.
    if (Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, CHANNELS, BUFFER_FRAMES, nullptr, 0) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<MixerAudioOutput> MixerAudioOutput::open(std::string* error) {
    std::string reason;
    bool fallback = false;
    if (!openDevice(reason)) {
        logLine("No audio device (" + reason + "); using the dummy audio driver");
        // Override priority makes the hint win over a driver named in the environment. It is reset
        // after the attempt so that it does not steer later ones.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        const bool opened = openDevice(reason);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!opened) {
            logLine("Audio unavailable: " + reason);
            if (error) {
                *error = reason;
            }
            return nullptr;
        }
        fallback = true;
    }
    // Missing OGG support is only logged; the output still opens and can play WAV.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        logLine(std::string("OGG decoding unavailable: ") + Mix_GetError());
    }

    auto state = std::make_shared<State>();
    Mix_AllocateChannels(CHANNEL_COUNT);
    Mix_ReserveChannels(1); // the music channel is never picked for effects
    for (int i = 0; i < CHANNEL_COUNT; ++i) {
        state->slots.push_back(std::make_unique<State::Slot>());
        Mix_Volume(i, SampleGain::MIXER_MAX_VOLUME);
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::unique_ptr<MixerAudioOutput>(
        new MixerAudioOutput(std::move(state), driver ? driver : "unknown", fallback));
}

MixerAudioOutput::MixerAudioOutput(std::shared_ptr<State> state, std::string driverName,
                                   bool fallback)
    : state_(std::move(state)), driverName_(std::move(driverName)), fallback_(fallback) {}

// Playback halts first, because releasing a sound may free its chunk and dropping the state frees
// the slots the gain effect reads.
MixerAudioOutput::~MixerAudioOutput() {
    Mix_HaltChannel(-1);
    for (auto& slot : state_->slots) {
        ++slot->generation;
        slot->sound.reset();
    }
    // Channels still held by the game see the state gone and do nothing.
    state_.reset();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<Sound> MixerAudioOutput::loadSound(const std::uint8_t* bytes, std::size_t size,
                                                   const std::string& name) {
    if (!bytes || size == 0) {
        logLine("Sound " + name + " has no data");
        return nullptr;
    }
    // The bytes are read in place and need to last only for this call; the chunk holds its own
    // decoded samples.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    // The stream is closed here: the decoder does not free it on every failure path.
    Mix_Chunk* chunk = stream ? Mix_LoadWAV_RW(stream, 0) : nullptr;
    if (stream) {
        SDL_RWclose(stream);
    }
    if (!chunk) {
        logLine("Sound " + name + " could not be decoded: " + Mix_GetError());
        return nullptr;
    }
    return std::make_shared<MixerSound>(chunk, name);
}

std::shared_ptr<SoundChannel> MixerAudioOutput::startOn(int channel,
                                                        const std::shared_ptr<Sound>& sound,
                                                        double volume, int loops) {
    // A null sound, or one of another class, is turned away before the channel is halted, so
    // whatever plays there goes on.
    auto mixerSound = std::dynamic_pointer_cast<MixerSound>(sound);
    if (!mixerSound) {
        return nullptr;
    }
    State::Slot& slot = *state_->slots[static_cast<std::size_t>(channel)];
    // Halting runs the channel's end, which drops its effects; register afterwards.
    Mix_HaltChannel(channel);
    ++slot.generation;
    slot.volume = std::isfinite(volume) ? std::max(volume, 0.0) : 0.0;
    // This may free the previous chunk, one more reason for the channel to be halted by now.
    slot.sound = mixerSound;
    // Set before playback starts, so the first buffer already has the right volume.
    state_->apply(channel);
    Mix_UnregisterAllEffects(channel);
    Mix_RegisterEffect(channel, &State::gainEffect, nullptr, &slot);
    // Loop counts below -1 are raised to -1, which repeats endlessly; 2 plays the sound three
    // times.
    if (Mix_PlayChannel(channel, mixerSound->chunk(), std::max(loops, -1)) < 0) {
        logLine("Sound " + sound->name() + " did not start: " + Mix_GetError());
        slot.sound.reset();
        return nullptr;
    }
    return std::make_shared<MixerChannel>(state_, channel, slot.generation, slot.volume);
}

std::shared_ptr<SoundChannel> MixerAudioOutput::play(const std::shared_ptr<Sound>& sound,
                                                     double volume, int loops) {
    // Takes the lowest effect channel that is not playing. When all are busy the new sound is
    // refused and none is cut off.
    for (int channel = MUSIC_CHANNEL + 1; channel < CHANNEL_COUNT; ++channel) {
        if (Mix_Playing(channel) == 0) {
            return startOn(channel, sound, volume, loops);
        }
    }
    return nullptr;
}

std::shared_ptr<SoundChannel> MixerAudioOutput::playMusic(const std::shared_ptr<Sound>& sound,
                                                          double volume, int loops) {
    return startOn(MUSIC_CHANNEL, sound, volume, loops);
}

void MixerAudioOutput::setGlobalVolume(double volume) {
    // 1.5 becomes 1, while NaN or infinity mutes everything.
    state_->globalVolume = std::isfinite(volume) ? std::clamp(volume, 0.0, 1.0) : 0.0;
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        state_->apply(channel);
    }
}

double MixerAudioOutput::globalVolume() const {
    return state_->globalVolume;
}

void MixerAudioOutput::stopAll() {
    // -1 addresses every channel, music included. The slots keep their sounds until the next start
    // on that channel or the destructor.
    Mix_HaltChannel(-1);
}

} // namespace platform
