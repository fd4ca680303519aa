/*
 * Answers which platform services the menu panels can use, from replaceable service pointers.
 */
#include "menu/PanelServices.hpp"

#include "Application.hpp"
#include "menu/BuyStuffMenu.hpp"
#include "menu/MenuHooks.hpp"
#include "menu/SettingsMenu.hpp"

namespace game {

platform::TimerService* PanelServices::timerService() {
    // A timer service set here wins over the application environment's.
    return timers ? timers : Application::environment().timers;
}

bool PanelServices::isRewardedVideoSupported() {
    return mediation && mediation->isSupported();
}

bool PanelServices::isAlertSupported() {
    return alerts && alerts->available();
}

void PanelServices::install() {
    MenuHooks::createSettingsMenu = [] { return SettingsMenu::makeOverlay(); };
    MenuHooks::createBuyStuffMenu = [] { return BuyStuffMenu::makeOverlay(); };
}

// Afterwards both support queries answer false and timerService() falls back to the environment.
void PanelServices::reset() {
    mediation.reset();
    alerts = nullptr;
    timers = nullptr;
}

} // namespace game
