#pragma once

#include "utils/HookCheck.hpp"

#include <functional>
#include <optional>
#include <string>

namespace game {

// What the profile needs from the rest of the shell: the broadcast bus, analytics, the
// crash reporter, sound and the URL opener. The shell's wiring fills them all at start-up;
// tests of the profile alone fill what they record, and an empty hook does nothing there.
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
    // Optional: wall-clock milliseconds since 1970 for the profile's dates; the system
    // clock if empty.
    std::function<double()> dateNow;

    template <class Visit> void forEachHook(Visit&& visit) const {
        static_assert(holdsHooks<ApplicationHooks>(9), "list every hook below");
        constexpr auto R = HookNeed::Required;
        visit("broadcast", broadcast, R);
        visit("trackEvent", trackEvent, R);
        visit("trackException", trackException, R);
        visit("reportCrash", reportCrash, R);
        visit("playEffect", playEffect, R);
        visit("setGlobalVolume", setGlobalVolume, R);
        visit("setMusicVolume", setMusicVolume, R);
        visit("openUrl", openUrl, R);
        visit("dateNow", dateNow, HookNeed::Optional);
    }
};

} // namespace game
