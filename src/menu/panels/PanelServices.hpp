#pragma once

#include "platform/runtime/AlertService.hpp"
#include "platform/runtime/TimerService.hpp"
#include "platform/services/RewardedVideoMediation.hpp"

#include <memory>

namespace game {

// The outside services the rewards, pause and settings screens reach: the rewarded-video
// unit, native alerts and one-shot timers. The shell fills them at start-up; a screen
// whose service is missing behaves as on a device without it.
struct PanelServices {
    static inline std::shared_ptr<platform::RewardedVideoMediation> mediation;
    static inline platform::AlertService* alerts = nullptr;
    // The profile's timers when unset.
    static inline platform::TimerService* timers = nullptr;

    static platform::TimerService* timerService();
    static bool isRewardedVideoSupported();
    static bool isAlertSupported();

    static void reset();
};

} // namespace game
