#pragma once

#include "interfaces/IAssetLoader.hpp"
#include "platform/runtime/AlertService.hpp"
#include "platform/runtime/TimerService.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace game {

// The start-up load of the main store: the seven start-up directories, at most three
// attempts 2000 ms apart, then an alert and an analytics exception.
class StartupLoader {
public:
    static constexpr int MAX_ATTEMPTS = 3;
    static constexpr std::int64_t RETRY_DELAY_MS = 2000;
    static constexpr const char* ALERT_TITLE = "Startup Failed";
    static constexpr const char* ALERT_MESSAGE =
        "Please try closing down other applications, then restart this app.";
    static constexpr const char* FAILURE_EXCEPTION =
        "Can not startup application due to loading of files failed";

    struct Callbacks {
        std::function<void()> onComplete;
        std::function<void()> onGiveUp;
    };

    StartupLoader(IAssetLoader& store, platform::TimerService& timers,
                  platform::AlertService* alerts, Callbacks callbacks);
    ~StartupLoader();
    StartupLoader(const StartupLoader&) = delete;
    StartupLoader& operator=(const StartupLoader&) = delete;

    // One attempt, or giving up when three have been made.
    void loadFiles();
    // Has the store start reading the first attempt's files while the splash waits; the
    // attempt itself still loads and registers them when it comes.
    void readAhead();

    // The directories of an attempt, in queue order, for a scale and a planet.
    static std::vector<DirectoryLoad> startupDirectories(int scaleResolution, int planet);

    int loadRequestCount() const { return loadRequestCount_; }
    bool hasGivenUp() const { return givenUp_; }

private:
    void onLoadProgress(std::uint64_t attempt, double ratio);
    void onLoadFailed(std::uint64_t attempt, const std::string& message);

    IAssetLoader& store_;
    platform::TimerService& timers_;
    platform::AlertService* alerts_;
    Callbacks callbacks_;
    int loadRequestCount_ = 0;
    // Tells the callbacks of an abandoned attempt from those of the current one.
    std::uint64_t attempt_ = 0;
    bool attemptOpen_ = false;
    bool givenUp_ = false;
    platform::TimerId retryTimer_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace game
