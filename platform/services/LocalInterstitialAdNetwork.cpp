/*
 * Ignores both arguments to start, sets the started flag and logs the start.
 */
#include "platform/services/LocalInterstitialAdNetwork.hpp"

#include "platform/runtime/Log.hpp"

namespace platform {

void LocalInterstitialAdNetwork::start(const std::string&, const std::string&) {
    started_ = true;
    logLine("Interstitial ad network started");
}

} // namespace platform
