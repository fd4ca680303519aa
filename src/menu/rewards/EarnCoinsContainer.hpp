#pragma once

#include "QuietLoopsHold.hpp"
#include "display/EarnRewardLoadingMessage.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/EventDispatcher.hpp"
#include "platform/display/ListenerToken.hpp"
#include "platform/display/Quad.hpp"
#include "platform/runtime/TimerService.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// Stands over the screen while one rewarded video is asked for, shown and completed or
// given up: a black backdrop with a spinner. It retries after failures, warns when no
// video comes and calls its completion callback when the video reports the reward
// earned. It grants nothing itself. Build it with create().
class EarnCoinsContainer : public platform::DisplayObjectContainer {
public:
    static constexpr int MAX_FAILURES = 3;
    static constexpr std::int64_t RETRY_DELAY_MS = 10000;
    static constexpr std::int64_t FETCH_TIMEOUT_MS = 60000;

    // Subscribes to the rewarded-video unit and asks it for a video for the tag.
    static std::shared_ptr<EarnCoinsContainer> create(const std::string& tag);
    ~EarnCoinsContainer() override;

    void setCompleteCallback(std::function<void()> value) { completeCallback_ = std::move(value); }
    // Quietens the game's sounds; the opener then adds the overlay on top.
    void animateIn();
    // Every way of closing: sounds back, off the display and disposed.
    void animateOut();
    // However the overlay goes, the sounds come back, and a video still to come is called
    // off: nobody waits for it any more, so it never shows and pays nothing.
    void dispose() override;

    int getFailedCount() const { return failedCount_; }
    const std::string& getAdTag() const { return adTag_; }

    std::shared_ptr<platform::Quad> background;
    std::shared_ptr<EarnRewardLoadingMessage> loadingMessage;

private:
    explicit EarnCoinsContainer(std::string tag);
    void start();
    void requestVideo();
    void onShown();
    void onCompleted();
    void onHidden();
    void onFailed();
    void onFetchTimeout();
    void showNotAvailableAlert();
    void cancelTimer(platform::TimerId& timer);

    std::function<void()> completeCallback_;
    int failedCount_ = 0;
    std::string adTag_;
    platform::TimerId retryFetchTimeout_ = 0;
    platform::TimerId adFetchTimeout_ = 0;
    platform::ListenerToken backgroundListener_;
    bool subscribed_ = false;
    // The overlay the unit's reports go to now; a later overlay takes them over and
    // closes this one, which would otherwise wait unheard for ever.
    static inline std::weak_ptr<EarnCoinsContainer> subscriber;
    // A show asked of the unit that has not ended (completed, hidden or failed) yet.
    bool awaitingVideo_ = false;
    QuietLoopsHold quiet_;
};

} // namespace game
