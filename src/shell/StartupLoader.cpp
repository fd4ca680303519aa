/*
 * Loads the start-up asset folders through the store and retries after a failure, up to a fixed
 * number of attempts. loadFiles queues the folders and opens an attempt; the store's progress or
 * error callback then closes it, leading to onComplete or to a timer that calls loadFiles again.
 * Once the attempts are used up, the loader alerts, records the failure, calls onGiveUp and
 * ignores further calls.
 */
#include "StartupLoader.hpp"

#include "Application.hpp"
#include "constants/ApplicationConstants.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/MemoryHints.hpp"
#include "utils/Tracker.hpp"

#include <string>

namespace game {

StartupLoader::StartupLoader(IAssetLoader& store, platform::TimerService& timers,
                             platform::AlertService* alerts, Callbacks callbacks)
    : store_(store), timers_(timers), alerts_(alerts), callbacks_(std::move(callbacks)) {}

StartupLoader::~StartupLoader() {
    *alive_ = false;
    if (retryTimer_ != 0) {
        timers_.cancelTimer(retryTimer_);
    }
}

// Scale 2 and planet 3, for example, give "assets/textures/levels/3/2x" for the level textures.
std::vector<DirectoryLoad> StartupLoader::startupDirectories(int scale, int planet) {
    const std::string s = std::to_string(scale) + "x";
    const std::string p = std::to_string(planet);
    using T = TextureStorage;
    return {
        {"assets/textures/startup/" + s, T::CompressedWithAlpha, false, false},
        {"assets/textures/ui/" + s, T::UncompressedBgra, false, false},
        {"assets/fonts/", T::UncompressedBgra, true, false},
        {"assets/textures/levels/" + p + "/" + s, T::UncompressedBgra, false, false},
        {"assets/textures/game/" + s, T::CompressedWithAlpha, false, false},
        {"assets/audio", T::UncompressedBgra, false, false},
        // The timeline animations of the cannons and the pet, made in the art tool.
        {"assets/timelines", T::UncompressedBgra, false, false},
        {"assets/textures/levels_background/" + p + "/" + s, T::UncompressedBgra, false, true},
    };
}

void StartupLoader::readAhead() {
    // Reading ahead only helps before the first attempt; after that the store has its real queue.
    if (loadRequestCount_ == 0) {
        store_.prefetch(startupDirectories(ApplicationConstants::SCALE_RESOLUTION,
                                           static_cast<int>(Application::currentLevel)));
    }
}

void StartupLoader::loadFiles() {
    retryTimer_ = 0;
    if (givenUp_) {
        return;
    }
    // Tested before the count goes up, so exactly MAX_ATTEMPTS loads can run. The last failure
    // also waits out the retry delay, and only then does this branch give up.
    if (loadRequestCount_ >= MAX_ATTEMPTS) {
        givenUp_ = true;
        if (alerts_ && alerts_->available()) {
            alerts_->showAlert(ALERT_TITLE, ALERT_MESSAGE, {}, {});
        }
        Tracker::trackException(FAILURE_EXCEPTION);
        if (callbacks_.onGiveUp) {
            callbacks_.onGiveUp();
        }
        return;
    }
    ++loadRequestCount_;
    Application::loadedLevel = Application::currentLevel;
    Application::selectedLevel = Application::currentLevel;
    for (const auto& directory : startupDirectories(ApplicationConstants::SCALE_RESOLUTION,
                                                    static_cast<int>(Application::currentLevel))) {
        store_.enqueueDirectory(directory);
    }
    // The number ties callbacks to their attempt, so a late one from an earlier load can't finish
    // or fail the current one. The attempt is open before loadQueue is called, so even a callback
    // made during that call counts.
    const std::uint64_t attempt = ++attempt_;
    attemptOpen_ = true;
    std::weak_ptr<bool> alive = alive_;
    store_.loadQueue(
        [this, alive, attempt](double ratio) {
            if (!alive.expired()) {
                onLoadProgress(attempt, ratio);
            }
        },
        [this, alive, attempt](const std::string& message) {
            if (!alive.expired()) {
                onLoadFailed(attempt, message);
            }
        });
}

void StartupLoader::onLoadProgress(std::uint64_t attempt, double ratio) {
    // A ratio of 0.5 is passed over; the first 1.0 closes the attempt, so a repeated 1.0 can't
    // call onComplete twice.
    if (attempt != attempt_ || !attemptOpen_ || ratio < 1) {
        return;
    }
    attemptOpen_ = false;
    if (callbacks_.onComplete) {
        callbacks_.onComplete();
    }
}

void StartupLoader::onLoadFailed(std::uint64_t attempt, const std::string& message) {
    // Only the first error of an attempt is heard.
    if (attempt != attempt_ || !attemptOpen_) {
        return;
    }
    attemptOpen_ = false;
    platform::logLine("Start-up load failed : " + message);
    // The store is purged before the retry, as loadFiles queues every folder again from the
    // beginning.
    store_.purge();
    platform::MemoryHints::collectNow();
    retryTimer_ = timers_.startTimer(RETRY_DELAY_MS, [this] { loadFiles(); });
}

} // namespace game
