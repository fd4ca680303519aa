#pragma once

#include "platform/runtime/AlertService.hpp"

struct SDL_Window;

namespace platform {

class TimerService;

// SDL message boxes. Showing one blocks until it is closed; the close handler is then
// posted through the timers so it runs between frames.
class SdlAlertService : public AlertService {
public:
    SdlAlertService(TimerService& timers, SDL_Window* parent) : timers_(timers), parent_(parent) {}

    bool available() const override { return true; }
    using AlertService::showAlert;
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, AlertChoice choice,
                   CloseHandler onClose) override;

private:
    TimerService& timers_;
    SDL_Window* parent_;
};

} // namespace platform
