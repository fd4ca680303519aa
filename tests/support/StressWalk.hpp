#pragma once

#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/runtime/AppDirectories.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "platform/runtime/UncaughtErrorHook.hpp"
#include "shell/AppShell.hpp"
#include "support/PlayerHoldings.hpp"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace testsupport {

// The whole app driven at random as an impatient player would: taps anywhere and on
// buttons, back, Home, P, Escape, space held and let go, the app sent to the background
// and back, alerts answered with their first button (a reset is cancelled), a quit
// followed by a new launch on the same storage. Between steps it checks what must always
// hold (no error escapes, no soft-lock, back always has somewhere to go outside the main
// menu and pauses a running play, the profile file decodes); the first breach ends the walk. One
// seed gives one walk.
class StressWalk {
public:
    struct Outcome {
        std::uint64_t seed = 0;
        int frames = 0;
        std::optional<std::string> failure; // none: the walk ran clean
        std::map<std::string, int> framesPerScene;
        int plays = 0;
        int launches = 0;
    };

    StressWalk(std::filesystem::path assetRoot, std::filesystem::path storage);
    ~StressWalk();

    Outcome run(std::uint64_t seed, int frames);

    // A soft-lock: this long with a play current, the in-play flag off and nothing up
    // that could let it run again.
    static constexpr std::int64_t SOFT_LOCK_MS = 3000;

private:
    void launch();
    void step();
    void act();
    void check();
    void tapSomewhere(bool mostlyOnButtons);
    // Now and then a finger rests on a random button as the app goes to the background;
    // it is lifted there once the app is back. What the walk holds and whether a video was
    // asked for are noted around each step: a change fails the walk, since no tap asked.
    void maybeHoldAFingerIntoTheBackground();
    void noteWhatTheHeldFingerMayChange();
    void checkTheHeldFingerTappedNothing(const std::string& moment);
    void liftTheHeldFinger();
    int rewardsAskedFor() const;
    void fail(const std::string& why);
    std::string sceneName() const;
    bool playIsWaitingOnSomething() const;
    bool pausePanelOpen() const;
    bool playRunsFreely() const;
    bool profileDecodes() const;
    void note(const std::string& action);

    // What every way out must leave behind, after Home and after a return from the
    // background: the sound back, nothing gone still up or on the frame clock, the back
    // stack as the screen says.
    void checkAfterHome();
    void checkAfterReturn();
    // No video comes unasked, and no menu pays out without a video watched for it.
    void checkNothingUninvited();
    void failOnAny(const std::vector<std::string>& problems, const std::string& when);

    std::filesystem::path assetRoot_;
    std::filesystem::path storage_;
    platform::AppDirectories directories_;
    platform::ManualTimerService timers_;
    platform::ScriptedAlertService alerts_;
    platform::UncaughtErrorHook errors_;
    std::shared_ptr<platform::RecordingAudioOutput> audio_;
    std::unique_ptr<game::AppShell> shell_;

    std::mt19937_64 random_;
    Outcome outcome_;
    int frame_ = 0;
    bool quitAsked_ = false;
    bool active_ = true;
    int activeAgainAt_ = 0;
    int touchEndsAt_ = -1;
    double touchX_ = 0, touchY_ = 0;
    int nextTouchId_ = 1;
    bool spaceDown_ = false;
    int spaceUpAt_ = 0;
    int alertAnswerAt_ = -1;
    std::optional<std::int64_t> stuckSinceMs_;
    bool reachedMenu_ = false;
    const void* lastGame_ = nullptr;
    std::string lastScene_;
    std::deque<std::string> recent_; // the last actions, told with a failure
    struct HeldFinger {
        int id = 0;
        double x = 0, y = 0;
        std::string on;
        PlayerHoldings holdings;
        int rewards = 0;
    };
    std::optional<HeldFinger> heldFinger_;
    bool videoOverlayStood_ = false; // a video overlay was up on the last frame
    int lastCoins_ = 0;
    int lastPaws_ = 0;
    int walletLaunch_ = 0; // the launch the wallet was last seen in
};

} // namespace testsupport
