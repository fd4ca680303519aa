#pragma once

#include <functional>
#include <optional>
#include <string>

namespace game {

// What the profile needs from the rest of the shell: the broadcast bus, analytics, the
// crash reporter, sound and the URL opener. Each is optional; an empty hook does nothing.
// The shell fills them at start-up; tests record through them.
struct ApplicationHooks {
    // An "ApplicationEvent:..." type on the broadcast bus.
    std::function<void(const std::string& type)> broadcast;
    std::function<void(const std::string& category, const std::string& action,
                       std::optional<int> value)>
        trackEvent;
    std::function<void(const std::string& message)> trackException;
    // Set once the crash-report client has started.
    std::function<void(const std::string& error, const std::string& appVersion)> reportCrash;
    std::function<void(const std::string& name, double volume)> playEffect;
    std::function<void(double volume)> setGlobalVolume;
    std::function<void(double volume)> setMusicVolume;
    std::function<void(const std::string& url)> openUrl;
    // Wall-clock milliseconds since 1970 for the profile's dates; the system clock if empty.
    std::function<double()> dateNow;
};

} // namespace game
