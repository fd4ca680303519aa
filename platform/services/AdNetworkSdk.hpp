#pragma once

#include <string>

namespace platform {

// The third advertising network's client; the game gives it its key and initialises it.
class AdNetworkSdk {
public:
    virtual ~AdNetworkSdk() = default;
    virtual void setSdkKey(const std::string& sdkKey) = 0;
    virtual void initialize() = 0;
};

} // namespace platform
