#pragma once

#include "data/SoundDictionary.hpp"
#include "data/SoundTransform.hpp"
#include "platform/audio/AudioOutput.hpp"
#include "platform/runtime/TimerService.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

// All sound of the game: effects by name or id, the four loops of a play, the
// music, the quiet settings of overlays and the global volume.
class GameAudio {
public:
    static constexpr int LOOP_COUNT = 99;

    using SoundLookup = std::function<std::shared_ptr<platform::Sound>(const std::string&)>;

    // What sound runs on: the output, the loaded sounds by name (the main asset
    // store), the millisecond clock and the game's two switches (missing ones read
    // as false). The id table is built from `findSound` at the next use.
    struct Setup {
        std::shared_ptr<platform::AudioOutput> output;
        SoundLookup findSound;
        const platform::TimerService* clock = nullptr;
        std::function<bool()> isMuted;
        std::function<bool()> isMusicMuted;
    };
    // Starts over with empty slots and fresh volume settings.
    static void configure(Setup setup);

    static std::shared_ptr<platform::SoundChannel> playSfxByName(const std::string& name,
                                                                 double volume = 1, int loops = 0);
    static std::shared_ptr<platform::SoundChannel> playSfxById(int id, double volume = 1,
                                                               int loops = 0);
    static bool playSfxCoin();

    static bool playSfxJetPack();
    static bool stopSfxJetPack();
    static bool playSfxBoost();
    static bool stopSfxBoost();
    static bool playSfxSlide();
    static bool stopSfxSlide();

    static void playMusic(const std::string& trackName);
    static void stopMusic();

    // Overlays over a play: true silences the loops and the music, false brings
    // the loops back louder and the music back unless it is muted. Pieces on screen
    // take a QuietLoopsHold instead, which gives the volumes back however they go.
    static void quietLoops(bool quiet);
    // Instruction messages: the loops only, back to 1.
    static void quietLoopsTutorial(bool quiet);
    // Quiet holds alive: those on the loops (every hold) and those on the music too.
    static int quietLoopHolds() { return quietLoopHolds_; }
    static int quietMusicHolds() { return quietMusicHolds_; }

    static void setGlobalVolume(double volume);

    static std::shared_ptr<platform::SoundChannel> jetPackChannel;
    static std::shared_ptr<platform::SoundChannel> boostChannel;
    static std::shared_ptr<platform::SoundChannel> musicSoundChannel;
    static std::shared_ptr<platform::SoundChannel> slideChannel;
    static std::shared_ptr<platform::SoundChannel> lowFuelChannel;
    static SoundTransform jetPackTransform;
    static SoundTransform boostTransform;
    static SoundTransform slideTransform;
    static SoundTransform lowFuelTransform;
    static SoundTransform musicTransform;

private:
    friend class QuietLoopsHold;

    // The first hold quiets, the last one to go gives the volumes back; a hold of
    // another configuration gives back nothing.
    static unsigned holdQuiet(bool music);
    static void releaseQuiet(bool music, unsigned generation);

    static Setup& setup();
    static const SoundDictionary& soundDictionary();
    static std::shared_ptr<platform::Sound> findSound(const std::string& name);
    static bool isMuted();
    static bool isMusicMuted();
    static std::shared_ptr<platform::SoundChannel>
    playEffect(const std::shared_ptr<platform::Sound>& sound, double volume, int loops);
    static bool startLoop(const char* name, std::shared_ptr<platform::SoundChannel>& slot);
    static bool stopLoop(std::shared_ptr<platform::SoundChannel>& slot);
    static void applyVolume(const std::shared_ptr<platform::SoundChannel>& channel,
                            SoundTransform& transform, double volume);

    // Empty until the first coin sound: the first pickup is always heard.
    static std::optional<std::int64_t> lastCoinPlayTime;
    static SoundTransform soundTransform;
    static std::unique_ptr<SoundDictionary> dictionary;
    static inline int quietLoopHolds_ = 0;
    static inline int quietMusicHolds_ = 0;
    static inline unsigned quietGeneration_ = 0;
};

} // namespace game
