/*
 * Answers from static slots which outside services are present; an unset timer slot falls back to
 * the application's environment.
 */
#include "menu/panels/PanelServices.hpp"

#include "Application.hpp"

namespace game {

platform::TimerService* PanelServices::timerService() {
    return timers ? timers : Application::environment().timers;
}

bool PanelServices::isRewardedVideoSupported() {
    return mediation && mediation->isSupported();
}

bool PanelServices::isAlertSupported() {
    return alerts && alerts->available();
}

void PanelServices::reset() {
    // Gives up a shared reference; the other two are plain pointers, cleared without deleting
    // anything.
    mediation.reset();
    alerts = nullptr;
    timers = nullptr;
}

} // namespace game
