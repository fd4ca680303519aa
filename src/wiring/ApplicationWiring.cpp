/*
 * Fills the application's static hooks with functions that forward to broadcasting, analytics,
 * crash reporting, audio and the URL opener. The opener and the reporter factory are captured by
 * value, so the hooks keep them alive after this call returns.
 */
#include "wiring/ApplicationWiring.hpp"

#include "Application.hpp"
#include "GameAudio.hpp"
#include "constants/ApplicationConstants.hpp"
#include "events/ApplicationEvent.hpp"
#include "global/Broadcaster.hpp"
#include "utils/Tracker.hpp"

#include "platform/runtime/Log.hpp"

#include <exception>

namespace game {

void wireApplicationHooks(std::shared_ptr<platform::UrlOpener> urlOpener,
                          std::function<std::shared_ptr<platform::CrashReporter>()> crashReporter) {
    ApplicationHooks& hooks = Application::hooks;
    hooks.broadcast = [](const std::string& type) {
        dispatchBroadcastEvent(ApplicationEvent(type));
    };
    hooks.trackEvent = [](const std::string& category, const std::string& action,
                          std::optional<int> value) {
        // Tests for presence, not for zero: a value of 0 still goes to sendEvent2 and is sent as a
        // number.
        if (value) {
            Tracker::sendEvent2(category, action, std::nullopt, *value);
        } else {
            Tracker::sendEvent(category, action);
        }
    };
    hooks.trackException = [](const std::string& message) { Tracker::trackException(message); };
    hooks.reportCrash = [crashReporter](const std::string& error, const std::string& version) {
        // The factory is called at each report, not while wiring; an empty factory or a null
        // reporter drops the report.
        auto reporter = crashReporter ? crashReporter() : nullptr;
        if (!reporter) {
            return;
        }
        try {
            reporter->sendReport(version, error, "profile");
        } catch (const std::exception& failure) {
            platform::logLine(std::string("crash report failed to send: ") + failure.what());
        } catch (...) {
            platform::logLine("crash report failed to send");
        }
    };
    hooks.playEffect = [](const std::string& name, double volume) {
        GameAudio::playSfxByName(name, volume);
    };
    hooks.setGlobalVolume = [](double volume) { GameAudio::setGlobalVolume(volume); };
    hooks.setMusicVolume = [](double volume) {
        // The stored transform and the current channel both get the volume; setting one alone
        // would leave them at different levels.
        GameAudio::musicTransform.volume = volume;
        GameAudio::musicSoundChannel->setVolume(volume);
    };
    hooks.openUrl = [urlOpener](const std::string& url) {
        // The hook is set even without an opener, and a request to open a URL then does nothing.
        if (urlOpener) {
            urlOpener->openUrl(url);
        }
    };
    // Comes after the last assignment, as a hook filled in later would still be empty at this
    // call.
    requireHooks("ApplicationHooks", hooks);
}

} // namespace game
