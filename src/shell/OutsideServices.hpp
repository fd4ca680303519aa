#pragma once

#include "ServiceStartChain.hpp"
#include "platform/services/AdNetworkSdk.hpp"
#include "platform/services/CrashReporter.hpp"
#include "platform/services/InterstitialAdNetwork.hpp"
#include "platform/services/RewardedVideoMediation.hpp"
#include "platform/services/ServiceSettings.hpp"
#include "platform/services/VideoAdNetwork.hpp"

#include <functional>
#include <memory>
#include <string>

namespace game {

// The outside clients and how their starts are queued on the start chain. A
// service whose identifier is not set is not started, and the log says so (a
// rewarded-video unit that needs no publisher identifier starts without one).
class OutsideServices {
public:
    using CrashReporterFactory = std::function<std::shared_ptr<platform::CrashReporter>(
        const std::string& apiKey, const std::string& version)>;

    struct Clients {
        std::shared_ptr<platform::InterstitialAdNetwork> interstitial;
        std::shared_ptr<platform::VideoAdNetwork> video;
        std::shared_ptr<platform::AdNetworkSdk> adSdk;
        std::shared_ptr<platform::RewardedVideoMediation> mediation;
        CrashReporterFactory makeCrashReporter;
        // Hears the crash reporter once it has started.
        std::function<void(std::shared_ptr<platform::CrashReporter>)> crashReporterStarted;
    };

    // Queues the five starts in their order: interstitial, video, third ad network,
    // rewarded-video mediation (automatic fetching off), crash reporter.
    static void queueStarts(ServiceStartChain& chain, const platform::ServiceSettings& settings,
                            Clients clients);
};

} // namespace game
