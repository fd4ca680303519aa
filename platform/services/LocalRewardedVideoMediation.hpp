#pragma once

#include "platform/display/Geometry.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/TimerService.hpp"
#include "platform/services/LocalRewardedVideoSettings.hpp"
#include "platform/services/RewardedVideoMediation.hpp"
#include "platform/services/SimulatedVideoScreen.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// A rewarded-video unit that runs on the device itself and plays a simulated video a
// person can watch. It needs no publisher identifier.
//
// Loading: fetch() loads one video (any tag serves any show) in the load time; show()
// plays a loaded one at once, waits for a load under way, or starts one. Showing puts
// the video screen on top of the stage and reports shown; when its time has run it
// reports completed, takes the screen away and reports hidden. The close control (or
// the back key) takes it away early with hidden only. A show before the start, or
// while another show is under way, is reported failed. Every report comes from a timer,
// never inside the caller's own call. The settings can turn the unit off (unsupported),
// make every show fail after the load time, or make it never answer.
class LocalRewardedVideoMediation : public RewardedVideoMediation {
public:
    struct Setup {
        TimerService* timers = nullptr; // required
        LocalRewardedVideoSettings settings;
        // The video is drawn on top of this stage; without one the unit only reports.
        std::weak_ptr<Stage> stage;
        // The part of the stage the window shows; the whole stage when unset.
        std::function<Rectangle()> visibleArea;
        // The bitmap font of the video's texts.
        std::string fontName;
    };

    explicit LocalRewardedVideoMediation(Setup setup);
    ~LocalRewardedVideoMediation() override;

    bool isSupported() const override { return settings_.enabled; }
    bool needsPublisherId() const override { return false; }
    void start(const std::string& publisherId, bool automaticFetching) override;
    bool isStarted() const override { return started_; }
    void fetch(const std::string& tag) override;
    bool isAvailable(const std::string& tag) const override;
    void show(const std::string& tag) override;
    void cancelShow() override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    // While the video is on screen it takes every key press; the back key closes it.
    bool takeKeyDown(int keyCode);
    // Closes the video on screen early, as its close control does.
    void closeVideo();
    // Fits the video on screen to the window again (after a resize).
    void fitVideoToWindow();

    bool automaticFetching() const { return automaticFetching_; }
    bool isShowingVideo() const { return showingTag_.has_value(); }
    const std::shared_ptr<SimulatedVideoScreen>& videoScreen() const { return screen_; }
    const LocalRewardedVideoSettings& settings() const { return settings_; }

private:
    using Report = std::function<void(const std::string&)> Listener::*;

    void tell(Report report, const std::string& tag);
    void later(std::function<void()> step);
    void startLoad();
    void onLoaded();
    void present(const std::string& tag);
    void tick();
    void finish();
    void takeScreenAway();
    Rectangle shownArea(const Stage& stage) const;
    std::int64_t timeLeftMs() const;
    void cancel(TimerId& timer);

    TimerService* timers_;
    LocalRewardedVideoSettings settings_;
    std::weak_ptr<Stage> stage_;
    std::function<Rectangle()> visibleArea_;
    std::string fontName_;
    Listener listener_;
    // Timer callbacks check it, so none reaches a unit that is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    bool started_ = false;
    bool automaticFetching_ = false;
    bool loaded_ = false;
    TimerId loadTimer_ = 0;
    // A show waiting for the load under way, and whether a fetch asked for one more.
    std::optional<std::string> waitingShow_;
    bool loadAfterWaitingShow_ = false;
    bool presenting_ = false;
    // Counts cancelled shows, so a start already scheduled for one does nothing.
    std::uint64_t showRequest_ = 0;

    std::optional<std::string> showingTag_;
    std::shared_ptr<SimulatedVideoScreen> screen_;
    std::int64_t endsAtMs_ = 0;
    TimerId tickTimer_ = 0;
};

} // namespace platform
