#pragma once

#include "platform/services/AdNetworkSdk.hpp"

namespace platform {

// Stand-in: initialising only notes the start in the log; the key stays private.
class LocalAdNetworkSdk : public AdNetworkSdk {
public:
    void setSdkKey(const std::string& sdkKey) override { hasKey_ = !sdkKey.empty(); }
    // Throws std::logic_error when no key was given first.
    void initialize() override;
    bool isInitialized() const { return initialized_; }

private:
    bool hasKey_ = false;
    bool initialized_ = false;
};

} // namespace platform
