#pragma once

#include <string>

namespace platform {

// The interstitial-advert network's client; the game only starts it.
class InterstitialAdNetwork {
public:
    virtual ~InterstitialAdNetwork() = default;
    virtual bool isSupported() const = 0;
    virtual void start(const std::string& applicationId,
                       const std::string& applicationSignature) = 0;
};

} // namespace platform
