#pragma once

#include "platform/services/InterstitialAdNetwork.hpp"

namespace platform {

// Stand-in: no adverts exist here; starting only notes the start in the log.
class LocalInterstitialAdNetwork : public InterstitialAdNetwork {
public:
    bool isSupported() const override { return true; }
    void start(const std::string& applicationId, const std::string& applicationSignature) override;
    bool isStarted() const { return started_; }

private:
    bool started_ = false;
};

} // namespace platform
