/*
 * Simulates a rewarded video with timers and a drawn screen, and reports its course to the
 * listener. A show passes from an optional load through present and repeated ticks to closeVideo,
 * where a finished and an interrupted video both end. waitingShow_, presenting_ and showingTag_
 * mark how far it has got, and a new show fails while one of them is set. start() must come first,
 * or fetch does nothing. Timer callbacks hold a weak pointer to alive_, so those firing after
 * destruction do nothing.
 */
#include "platform/services/LocalRewardedVideoMediation.hpp"

#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {
namespace {

// How often the countdown and its bar are redrawn: about once a frame.
constexpr std::int64_t TICK_MS = 16;

} // namespace

LocalRewardedVideoMediation::LocalRewardedVideoMediation(Setup setup)
    : timers_(setup.timers), settings_(setup.settings), stage_(std::move(setup.stage)),
      visibleArea_(std::move(setup.visibleArea)), fontName_(std::move(setup.fontName)) {
    if (!timers_) {
        throw std::invalid_argument("the rewarded-video stand-in needs the timer service");
    }
    if (!settings_.enabled) {
        logLine(std::string("Rewarded video stand-in is off (setting ") +
                LocalRewardedVideoSettings::ENABLED_SETTING + ")");
    }
}

LocalRewardedVideoMediation::~LocalRewardedVideoMediation() {
    // Pending timers are not cancelled here; dropping alive_ first makes them and the screen's
    // close callback do nothing.
    alive_.reset();
    takeScreenAway();
}

void LocalRewardedVideoMediation::start(const std::string&, bool automaticFetching) {
    if (!settings_.enabled) {
        return;
    }
    started_ = true;
    automaticFetching_ = automaticFetching;
    logLine(std::string("Rewarded video mediation started, automatic fetching ") +
            (automaticFetching ? "on" : "off"));
    if (automaticFetching_) {
        fetch("");
    }
}

void LocalRewardedVideoMediation::fetch(const std::string&) {
    if (!started_ || settings_.answer == LocalRewardedVideoSettings::Answer::Silent || loaded_) {
        return;
    }
    if (loadTimer_ != 0) {
        // The load under way goes to a waiting show; this asks for the next one.
        loadAfterWaitingShow_ = waitingShow_.has_value();
        return;
    }
    startLoad();
}

bool LocalRewardedVideoMediation::isAvailable(const std::string&) const {
    return started_ && loaded_;
}

void LocalRewardedVideoMediation::show(const std::string& tag) {
    // With this answer the listener hears nothing about the show, not even a failure.
    if (settings_.answer == LocalRewardedVideoSettings::Answer::Silent) {
        return;
    }
    if (!started_ || waitingShow_ || presenting_ || showingTag_) {
        // Told from a zero-delay timer, so the listener is not called from inside show().
        later([this, tag] { tell(&Listener::failed, tag); });
        return;
    }
    if (loaded_) {
        loaded_ = false;
        presenting_ = true;
        // cancelShow raises showRequest_, so a step queued before it no longer matches. Testing
        // presenting_ alone would not do, because a newer show may have set it again.
        later([this, tag, request = showRequest_] {
            if (request == showRequest_) {
                present(tag);
            }
        });
        return;
    }
    waitingShow_ = tag;
    // A load already under way will serve this show, so a second one is not started.
    if (loadTimer_ == 0) {
        startLoad();
    }
}

void LocalRewardedVideoMediation::cancelShow() {
    ++showRequest_;
    if (presenting_) {
        // The video it was to show stays loaded for the next show.
        presenting_ = false;
        loaded_ = true;
    }
    // A load under way goes on; with no show waiting, onLoaded keeps its video for later.
    waitingShow_.reset();
    loadAfterWaitingShow_ = false;
    if (showingTag_) {
        logLine("Rewarded video taken away: nobody waits for it");
        closeVideo();
    }
}

void LocalRewardedVideoMediation::startLoad() {
    std::weak_ptr<int> alive = alive_;
    loadTimer_ = timers_->startTimer(settings_.loadMs, [this, alive] {
        if (!alive.expired()) {
            // Cleared before onLoaded, which may start another load and store its new id here.
            loadTimer_ = 0;
            onLoaded();
        }
    });
}

void LocalRewardedVideoMediation::onLoaded() {
    const bool found = settings_.answer == LocalRewardedVideoSettings::Answer::Play;
    if (!waitingShow_) {
        loaded_ = found;
        return;
    }
    const std::string tag = *waitingShow_;
    waitingShow_.reset();
    const bool loadNext = loadAfterWaitingShow_ && found;
    loadAfterWaitingShow_ = false;
    if (!found) {
        tell(&Listener::failed, tag);
        return;
    }
    // Started before presenting, so the fetch that may follow the close finds a load running or a
    // video ready and does not start another.
    if (loadNext) {
        startLoad();
    }
    present(tag);
}

void LocalRewardedVideoMediation::present(const std::string& tag) {
    presenting_ = false;
    showingTag_ = tag;
    // The end is a fixed time, so late ticks do not lengthen the video.
    endsAtMs_ = timers_->nowMs() + settings_.videoMs;
    if (auto stage = stage_.lock()) {
        screen_ = std::make_shared<SimulatedVideoScreen>(fontName_);
        screen_->layout(shownArea(*stage));
        screen_->showTimeLeft(settings_.videoMs, settings_.videoMs);
        std::weak_ptr<int> alive = alive_;
        screen_->setOnClose([this, alive] {
            if (!alive.expired()) {
                closeVideo();
            }
        });
        // Last child: drawn above the game and the first to be hit by a touch.
        stage->addChild(screen_);
    }
    tell(&Listener::shown, tag);
    // The listener may have called cancelShow on being told; ticking must not go on for a closed
    // video.
    if (showingTag_) {
        tick();
    }
}

void LocalRewardedVideoMediation::tick() {
    tickTimer_ = 0;
    const std::int64_t left = timeLeftMs();
    if (screen_) {
        screen_->showTimeLeft(left, settings_.videoMs);
    }
    if (left <= 0) {
        finish();
        return;
    }
    std::weak_ptr<int> alive = alive_;
    // Also on the very millisecond the shown second changes.
    const std::int64_t untilNextSecond = left - (left - 1) / 1000 * 1000;
    tickTimer_ = timers_->startTimer(std::min(TICK_MS, untilNextSecond), [this, alive] {
        if (!alive.expired()) {
            tick();
        }
    });
}

void LocalRewardedVideoMediation::finish() {
    const std::string tag = *showingTag_;
    // Completion is told before hiding. If the listener closes the video meanwhile, closeVideo
    // finds no tag and returns.
    tell(&Listener::completed, tag);
    closeVideo();
}

void LocalRewardedVideoMediation::closeVideo() {
    if (!showingTag_) {
        return;
    }
    const std::string tag = *showingTag_;
    // Cleared before the listener is told, so it can ask for a new show from `hidden` without
    // being refused.
    showingTag_.reset();
    cancel(tickTimer_);
    takeScreenAway();
    tell(&Listener::hidden, tag);
    if (automaticFetching_) {
        fetch(tag);
    }
}

bool LocalRewardedVideoMediation::takeKeyDown(int keyCode) {
    if (!showingTag_) {
        return false;
    }
    if (keyCode == KeyCodes::BACK) {
        closeVideo();
    }
    // Other keys are claimed too while a video shows, though only BACK acts on it.
    return true;
}

void LocalRewardedVideoMediation::tell(Report report, const std::string& tag) {
    const char* what = report == &Listener::shown       ? "shown"
                       : report == &Listener::completed ? "completed"
                       : report == &Listener::hidden    ? "hidden"
                       : report == &Listener::failed    ? "failed"
                                                        : "clicked";
    logLine(std::string("Rewarded video ") + what + " (" + tag + ")");
    // A copy: a listener may replace the listener while being told.
    const Listener listener = listener_;
    if (const auto& slot = listener.*report) {
        slot(tag);
    }
}

void LocalRewardedVideoMediation::later(std::function<void()> step) {
    std::weak_ptr<int> alive = alive_;
    timers_->startTimer(0, [alive, step = std::move(step)] {
        if (!alive.expired()) {
            step();
        }
    });
}

void LocalRewardedVideoMediation::fitVideoToWindow() {
    auto stage = stage_.lock();
    if (screen_ && stage) {
        screen_->layout(shownArea(*stage));
        screen_->showTimeLeft(timeLeftMs(), settings_.videoMs);
    }
}

Rectangle LocalRewardedVideoMediation::shownArea(const Stage& stage) const {
    return visibleArea_ ? visibleArea_() : Rectangle{0, 0, stage.stageWidth(), stage.stageHeight()};
}

void LocalRewardedVideoMediation::takeScreenAway() {
    if (screen_) {
        // The member is emptied before the removal, so code run by it finds no screen; the local
        // pointer keeps the object alive until then.
        auto screen = std::move(screen_);
        screen_.reset();
        screen->removeFromParent(true);
    }
}

// Zero or negative once the end is reached, which tick takes as finished.
std::int64_t LocalRewardedVideoMediation::timeLeftMs() const {
    return endsAtMs_ - timers_->nowMs();
}

// Takes the id by reference to reset it to 0, the mark for no timer, so cancelling twice is
// harmless.
void LocalRewardedVideoMediation::cancel(TimerId& timer) {
    if (timer != 0) {
        timers_->cancelTimer(timer);
        timer = 0;
    }
}

} // namespace platform
