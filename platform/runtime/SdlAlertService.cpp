/*
 * Shows an alert as an SDL message box, which blocks until it is closed, then passes the index of
 * the pressed button to the close handler through a timer with no delay. The handler gets -1 when
 * the box could not be shown.
 */
#include "platform/runtime/SdlAlertService.hpp"

#include "platform/runtime/AlertKeyDefaults.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/TimerService.hpp"

#include <SDL_messagebox.h>

namespace platform {

void SdlAlertService::showAlert(const std::string& title, const std::string& message,
                                const std::vector<std::string>& buttons, AlertChoice choice,
                                CloseHandler onClose) {
    std::vector<std::string> labels = buttons;
    if (labels.empty()) {
        labels.emplace_back("OK");
    }
    // Counts the labels after "OK" was filled in, so the keys also work for that button.
    const auto keys = AlertKeyDefaults::of(labels.size(), choice);
    std::vector<SDL_MessageBoxButtonData> buttonData;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        Uint32 flags = 0;
        // One button can hold both keys, so the flags are combined.
        if (static_cast<int>(i) == keys.returnButton) {
            flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
        }
        if (static_cast<int>(i) == keys.escapeButton) {
            flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;
        }
        // SDL gets bare pointers into `labels`, which must not change until the box has closed.
        buttonData.push_back({flags, static_cast<int>(i), labels[i].c_str()});
    }
    const SDL_MessageBoxData data{
        SDL_MESSAGEBOX_INFORMATION,          parent_,           title.c_str(), message.c_str(),
        static_cast<int>(buttonData.size()), buttonData.data(), nullptr};
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        logLine("Alert '" + title + "' could not be shown: " + SDL_GetError());
        pressed = -1;
    }
    if (onClose) {
        // `pressed` is captured by value, since the local may be gone when the timer fires.
        timers_.startTimer(0, [onClose = std::move(onClose), pressed] { onClose(pressed); });
    }
}

} // namespace platform
