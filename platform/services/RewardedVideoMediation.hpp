#pragma once

#include <functional>
#include <string>

namespace platform {

// The rewarded-video mediation service: shows a video by placement tag and reports
// how it went.
class RewardedVideoMediation {
public:
    struct Listener {
        std::function<void(const std::string& tag)> shown;
        std::function<void(const std::string& tag)> hidden;
        std::function<void(const std::string& tag)> failed;
        std::function<void(const std::string& tag)> clicked;
        std::function<void(const std::string& tag)> completed;
    };

    virtual ~RewardedVideoMediation() = default;
    virtual bool isSupported() const = 0;
    // A network's unit needs the publisher identifier to start; a local one does not.
    virtual bool needsPublisherId() const { return true; }
    virtual void start(const std::string& publisherId, bool automaticFetching) = 0;
    virtual bool isStarted() const = 0;
    virtual void fetch(const std::string& tag) = 0;
    virtual bool isAvailable(const std::string& tag) const = 0;
    virtual void show(const std::string& tag) = 0;
    // Nobody waits for the video asked for any more: a show still loading or about to
    // start never comes on screen, and a video on screen is taken away unpaid.
    virtual void cancelShow() = 0;
    virtual void setListener(Listener listener) = 0;
};

} // namespace platform
