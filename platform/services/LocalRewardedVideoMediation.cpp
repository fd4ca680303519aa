#include "platform/services/LocalRewardedVideoMediation.hpp"

#include "platform/runtime/Log.hpp"

namespace platform {

void LocalRewardedVideoMediation::start(const std::string&, bool automaticFetching) {
    started_ = true;
    automaticFetching_ = automaticFetching;
    logLine(std::string("Rewarded video mediation started, automatic fetching ") +
            (automaticFetching ? "on" : "off"));
}

void LocalRewardedVideoMediation::fetch(const std::string& tag) {
    if (started_) {
        available_.insert(tag);
    }
}

bool LocalRewardedVideoMediation::isAvailable(const std::string& tag) const {
    return started_ && available_.count(tag) > 0;
}

void LocalRewardedVideoMediation::deliver(std::function<void()> report) {
    if (timers_) {
        timers_->startTimer(0, std::move(report));
    } else {
        report();
    }
}

void LocalRewardedVideoMediation::show(const std::string& tag) {
    if (!isAvailable(tag)) {
        deliver([this, tag] {
            Listener listener = listener_;
            if (listener.failed) {
                listener.failed(tag);
            }
        });
        return;
    }
    available_.erase(tag);
    deliver([this, tag] {
        // A copy: a listener may replace the listener while being told.
        Listener listener = listener_;
        if (listener.shown) {
            listener.shown(tag);
        }
        if (listener.completed) {
            listener.completed(tag);
        }
        if (listener.hidden) {
            listener.hidden(tag);
        }
    });
}

} // namespace platform
