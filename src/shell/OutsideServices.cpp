/*
 * Puts one closure per outside service on the start chain, which runs them later, one by one. Each
 * closure owns copies of the settings and of its client or factory, so it doesn't depend on the
 * caller's objects still being there. When its turn comes it reads its identifiers, logs the names
 * of missing ones, and returns without starting if something it needs is absent.
 */
#include "OutsideServices.hpp"

#include "constants/ApplicationConstants.hpp"
#include "platform/runtime/Log.hpp"

#include <optional>

namespace game {
namespace {

using AC = ApplicationConstants;

// The setting's value, or none with a line naming the setting (never a value).
std::optional<std::string> required(const platform::ServiceSettings& settings,
                                    const std::string& service, const char* name) {
    // Only the setting's name goes into the log, so identifiers and keys stay out of it.
    auto value = settings.get(name);
    if (!value) {
        platform::logLine(service + " not started: setting " + name + " is not set");
    }
    return value;
}

} // namespace

void OutsideServices::queueStarts(ServiceStartChain& chain,
                                  const platform::ServiceSettings& settings, Clients clients) {
    chain.add("Interstitial ad network", [settings, client = clients.interstitial] {
        const std::string service = "Interstitial ad network";
        // Both settings are read before either is tested, so a start lacking both logs two lines,
        // not just the first.
        auto id = required(settings, service, AC::INTERSTITIAL_APP_ID_SETTING);
        auto signature = required(settings, service, AC::INTERSTITIAL_APP_SIGNATURE_SETTING);
        if (!id || !signature || !client) {
            return;
        }
        if (!client->isSupported()) {
            platform::logLine(service + " not supported on this device");
            return;
        }
        client->start(*id, *signature);
    });

    chain.add("Video ad network", [settings, client = clients.video] {
        const std::string service = "Video ad network";
        auto ios = required(settings, service, AC::VIDEO_IOS_APP_ID_SETTING);
        auto android = required(settings, service, AC::VIDEO_ANDROID_APP_ID_SETTING);
        // Both identifiers are needed whatever the device: with only one set, the network isn't
        // created.
        if (!ios || !android || !client) {
            return;
        }
        client->create({*ios, *android});
    });

    chain.add("Ad network SDK", [settings, client = clients.adSdk] {
        auto key = required(settings, "Ad network SDK", AC::AD_SDK_KEY_SETTING);
        if (!key || !client) {
            return;
        }
        client->setSdkKey(*key);
        client->initialize();
    });

    chain.add("Rewarded video mediation", [settings, client = clients.mediation] {
        const std::string service = "Rewarded video mediation";
        if (!client) {
            return;
        }
        // The client is asked first, hence the null test above. If it needs no identifier, a
        // missing setting becomes an empty string, which still counts as a value and passes the
        // test below.
        auto publisher = client->needsPublisherId()
                             ? required(settings, service, AC::MEDIATION_PUBLISHER_ID_SETTING)
                             : settings.get(AC::MEDIATION_PUBLISHER_ID_SETTING).value_or("");
        if (!publisher) {
            return;
        }
        if (!client->isSupported()) {
            platform::logLine(service + " not supported on this device");
            return;
        }
        // The screens that offer videos fetch them themselves.
        client->start(*publisher, false);
    });

    chain.add(
        "Crash reporter",
        [settings, make = clients.makeCrashReporter, started = clients.crashReporterStarted] {
            auto key = required(settings, "Crash reporter", AC::CRASH_REPORTER_API_KEY_SETTING);
            if (!key || !make) {
                return;
            }
            auto reporter = make(*key, AC::APP_VERSION);
            if (!reporter) {
                return;
            }
            // The callback comes after start() returns, so a reporter that throws while starting
            // is never handed on. The true passed last to add keeps such a throw out of the log; a
            // missing key is still logged.
            reporter->start();
            if (started) {
                started(std::move(reporter));
            }
        },
        true);
}

} // namespace game
