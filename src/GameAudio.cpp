/*
 * Plays the game's sounds through one shared configuration, and configure() has to supply an
 * output before anything is heard. A one-shot effect goes from the mute test to a lookup by name
 * or id and then to the output. Loops and music also keep their channel in a shared slot, so a
 * later call can stop them or change their volume. Overlays silence those slots through counted
 * holds, and the volumes return as the holds are released.
 */
#include "GameAudio.hpp"

#include "data/IdleSoundChannel.hpp"
#include "engine/constants/SoundNames.hpp"
#include "platform/runtime/Log.hpp"

#include <utility>

namespace game {

std::shared_ptr<platform::SoundChannel> GameAudio::jetPackChannel;
std::shared_ptr<platform::SoundChannel> GameAudio::boostChannel;
// Starts with an idle channel, not null, because stopMusic() calls it without a test.
std::shared_ptr<platform::SoundChannel> GameAudio::musicSoundChannel =
    std::make_shared<IdleSoundChannel>();
std::shared_ptr<platform::SoundChannel> GameAudio::slideChannel;
std::shared_ptr<platform::SoundChannel> GameAudio::lowFuelChannel;
SoundTransform GameAudio::jetPackTransform;
SoundTransform GameAudio::boostTransform;
SoundTransform GameAudio::slideTransform;
SoundTransform GameAudio::lowFuelTransform;
SoundTransform GameAudio::musicTransform;
std::optional<std::int64_t> GameAudio::lastCoinPlayTime;
SoundTransform GameAudio::soundTransform;
std::unique_ptr<SoundDictionary> GameAudio::dictionary;

namespace {

constexpr std::int64_t COIN_THROTTLE_MS = 300;

} // namespace

// The function-local static is built on first use, so it doesn't depend on the initialization
// order of other files' statics.
GameAudio::Setup& GameAudio::setup() {
    static Setup current;
    return current;
}

void GameAudio::configure(Setup newSetup) {
    setup() = std::move(newSetup);
    // The table was built from the previous lookup, so it is dropped here and rebuilt at the next
    // use by id. References from soundDictionary() end with it.
    dictionary.reset();
    jetPackChannel.reset();
    boostChannel.reset();
    slideChannel.reset();
    lowFuelChannel.reset();
    musicSoundChannel = std::make_shared<IdleSoundChannel>();
    jetPackTransform = boostTransform = slideTransform = lowFuelTransform = musicTransform = {};
    soundTransform = {};
    lastCoinPlayTime.reset();
    quietLoopHolds_ = quietMusicHolds_ = 0;
    // Holds taken before this call still carry the old number, so their release can't lower the
    // counts that now start at zero.
    ++quietGeneration_;
}

const SoundDictionary& GameAudio::soundDictionary() {
    if (!dictionary) {
        dictionary = std::make_unique<SoundDictionary>(setup().findSound);
    }
    return *dictionary;
}

std::shared_ptr<platform::Sound> GameAudio::findSound(const std::string& name) {
    return setup().findSound ? setup().findSound(name) : nullptr;
}

bool GameAudio::isMuted() {
    return setup().isMuted && setup().isMuted();
}

bool GameAudio::isMusicMuted() {
    return setup().isMusicMuted && setup().isMusicMuted();
}

// Doesn't consult the mute switch; the lookups by name and by id test it before they get here.
// Returns null without an output.
std::shared_ptr<platform::SoundChannel>
GameAudio::playEffect(const std::shared_ptr<platform::Sound>& sound, double volume, int loops) {
    if (!setup().output) {
        return nullptr;
    }
    if (volume != 1) {
        soundTransform.volume = volume;
        return setup().output->play(sound, soundTransform.volume, loops);
    }
    return setup().output->play(sound, 1, loops);
}

std::shared_ptr<platform::SoundChannel> GameAudio::playSfxByName(const std::string& name,
                                                                 double volume, int loops) {
    if (isMuted()) {
        return nullptr;
    }
    auto sound = findSound(name);
    if (!sound) {
        platform::logLine("No sound by name : " + name);
        return nullptr;
    }
    return playEffect(sound, volume, loops);
}

std::shared_ptr<platform::SoundChannel> GameAudio::playSfxById(int id, double volume, int loops) {
    if (isMuted()) {
        return nullptr;
    }
    auto sound = soundDictionary().getSound(id);
    if (!sound) {
        platform::logLine("No sound by id : " + std::to_string(id));
        return nullptr;
    }
    return playEffect(sound, volume, loops);
}

bool GameAudio::playSfxCoin() {
    const std::int64_t now = setup().clock ? setup().clock->nowMs() : 0;
    // With the last coin at 1000, a call at 1300 is dropped and one at 1301 plays. Without a clock
    // each reading is 0, so only the first call after configure() gets through.
    if (lastCoinPlayTime && now - *lastCoinPlayTime <= COIN_THROTTLE_MS) {
        return false;
    }
    std::shared_ptr<platform::SoundChannel> channel;
    if (auto sound = soundDictionary().getSound(0)) {
        channel = playEffect(sound, 1, 0);
    } else {
        platform::logLine("no coin sound");
    }
    // Recorded even when nothing played, so a missing sound is also logged at most once per
    // interval.
    lastCoinPlayTime = now;
    return channel != nullptr;
}

// The slot changes only once a channel exists; a failed start leaves it as it was.
bool GameAudio::startLoop(const char* name, std::shared_ptr<platform::SoundChannel>& slot) {
    auto sound = findSound(name);
    if (!sound) {
        platform::logLine(std::string("No sound by name : ") + name);
        return false;
    }
    auto channel = playEffect(sound, 1, LOOP_COUNT);
    if (!channel) {
        return false;
    }
    slot = std::move(channel);
    return true;
}

bool GameAudio::stopLoop(std::shared_ptr<platform::SoundChannel>& slot) {
    if (slot) {
        // The slot is emptied before stop(), so code that runs during the stop already finds it
        // empty. An empty slot also counts as success.
        auto channel = std::move(slot);
        slot.reset();
        channel->stop();
    }
    return true;
}

bool GameAudio::playSfxJetPack() {
    return startLoop(SoundNames::sfx_fly, jetPackChannel);
}
bool GameAudio::stopSfxJetPack() {
    return stopLoop(jetPackChannel);
}
bool GameAudio::playSfxBoost() {
    return startLoop(SoundNames::sfx_boost, boostChannel);
}
bool GameAudio::stopSfxBoost() {
    return stopLoop(boostChannel);
}
bool GameAudio::playSfxSlide() {
    return startLoop(SoundNames::sfx_slide, slideChannel);
}
bool GameAudio::stopSfxSlide() {
    return stopLoop(slideChannel);
}

void GameAudio::playMusic(const std::string& trackName) {
    stopMusic();
    auto sound = findSound(trackName);
    std::shared_ptr<platform::SoundChannel> channel;
    if (sound && setup().output) {
        channel = setup().output->playMusic(sound, 1, LOOP_COUNT);
    } else {
        platform::logLine("No sound by name : " + trackName);
    }
    // Muted music still starts, at volume 0, so quietLoops(false) can bring it back without a
    // restart. Otherwise the last volume set carries over: a track begun under a music hold stays
    // silent until that hold ends.
    if (isMusicMuted()) {
        musicTransform.volume = 0;
    }
    // On failure the old, stopped channel stays in place, which keeps the slot non-null.
    if (channel) {
        musicSoundChannel = std::move(channel);
        musicSoundChannel->setVolume(musicTransform.volume);
    }
}

void GameAudio::stopMusic() {
    musicSoundChannel->stop();
}

void GameAudio::applyVolume(const std::shared_ptr<platform::SoundChannel>& channel,
                            SoundTransform& transform, double volume) {
    // With an empty slot the stored volume isn't touched either.
    if (!channel) {
        return;
    }
    transform.volume = volume;
    channel->setVolume(volume);
}

void GameAudio::quietLoops(bool quiet) {
    applyVolume(jetPackChannel, jetPackTransform, quiet ? 0 : 1.7);
    applyVolume(boostChannel, boostTransform, quiet ? 0 : 1.4);
    applyVolume(slideChannel, slideTransform, quiet ? 0 : 1.5);
    applyVolume(lowFuelChannel, lowFuelTransform, quiet ? 0 : 1.3);
    // Reads as (quiet or muted) ? 0 : 1, so ending the quiet never overrides the music switch.
    applyVolume(musicSoundChannel, musicTransform, quiet || isMusicMuted() ? 0 : 1);
}

void GameAudio::quietLoopsTutorial(bool quiet) {
    const double volume = quiet ? 0 : 1;
    applyVolume(jetPackChannel, jetPackTransform, volume);
    applyVolume(boostChannel, boostTransform, volume);
    applyVolume(slideChannel, slideTransform, volume);
    applyVolume(lowFuelChannel, lowFuelTransform, volume);
}

// A music hold counts in both totals. The caller keeps the returned number and passes it to
// releaseQuiet() with the same flag.
unsigned GameAudio::holdQuiet(bool music) {
    ++quietLoopHolds_;
    if (music) {
        ++quietMusicHolds_;
        quietLoops(true);
    } else {
        quietLoopsTutorial(true);
    }
    return quietGeneration_;
}

// Take a music hold and then a loops-only hold: the counts are 2 and 1. Releasing the music hold
// first gives 1 and 0, so the music returns while the loops stay silent. The other release then
// sets the loops to 1. In the opposite order the music hold goes last, and quietLoops(false) sets
// the louder levels.
void GameAudio::releaseQuiet(bool music, unsigned generation) {
    if (generation != quietGeneration_ || quietLoopHolds_ == 0) {
        return;
    }
    --quietLoopHolds_;
    if (music && quietMusicHolds_ > 0) {
        --quietMusicHolds_;
    }
    if (quietLoopHolds_ > 0) {
        // The loops stay quiet for the holds left; the music comes back with the last
        // hold that silenced it.
        if (music && quietMusicHolds_ == 0) {
            applyVolume(musicSoundChannel, musicTransform, isMusicMuted() ? 0 : 1);
        }
        return;
    }
    if (music) {
        quietLoops(false);
    } else {
        quietLoopsTutorial(false);
    }
}

void GameAudio::setGlobalVolume(double volume) {
    if (setup().output) {
        setup().output->setGlobalVolume(volume);
    }
}

} // namespace game
