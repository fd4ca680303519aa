#pragma once

#include "platform/runtime/TimerService.hpp"
#include "platform/services/RewardedVideoMediation.hpp"

#include <set>

namespace platform {

// Stand-in: a fetched placement is "available"; showing it reports shown, completed
// and hidden (as if the viewer watched to the end), through the timer service when
// one is given so the caller never hears back inside its own call. Showing an
// unfetched placement, or before the start, reports failed.
class LocalRewardedVideoMediation : public RewardedVideoMediation {
public:
    explicit LocalRewardedVideoMediation(TimerService* timers = nullptr) : timers_(timers) {}

    bool isSupported() const override { return true; }
    void start(const std::string& publisherId, bool automaticFetching) override;
    bool isStarted() const override { return started_; }
    void fetch(const std::string& tag) override;
    bool isAvailable(const std::string& tag) const override;
    void show(const std::string& tag) override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    bool automaticFetching() const { return automaticFetching_; }

private:
    void deliver(std::function<void()> report);

    TimerService* timers_;
    Listener listener_;
    std::set<std::string> available_;
    bool started_ = false;
    bool automaticFetching_ = false;
};

} // namespace platform
