/*
 * Records alerts instead of drawing them: showAlert puts each one in shown_ as a lasting record
 * and in open_ as a queue, which pressButton and pressKey answer from the front.
 */
#include "platform/runtime/ScriptedAlertService.hpp"

#include "platform/runtime/AlertKeyDefaults.hpp"

namespace platform {

void ScriptedAlertService::showAlert(const std::string& title, const std::string& message,
                                     const std::vector<std::string>& buttons, AlertChoice choice,
                                     CloseHandler onClose) {
    Alert alert{title, message, buttons.empty() ? std::vector<std::string>{"OK"} : buttons, choice,
                std::move(onClose)};
    // The copy has to come before the move, or the record would get an emptied alert.
    shown_.push_back(alert);
    open_.push_back(std::move(alert));
}

bool ScriptedAlertService::pressButton(int buttonIndex) {
    if (open_.empty()) {
        return false;
    }
    // The alert leaves the queue before its handler runs, so an alert shown by the handler simply
    // joins the queue.
    Alert alert = std::move(open_.front());
    open_.pop_front();
    if (alert.onClose) {
        alert.onClose(buttonIndex);
    }
    return true;
}

bool ScriptedAlertService::pressKey(Key key) {
    if (open_.empty()) {
        return false;
    }
    const auto& alert = open_.front();
    const auto keys = AlertKeyDefaults::of(alert.buttons.size(), alert.choice);
    return pressButton(key == Key::Escape ? keys.escapeButton : keys.returnButton);
}

} // namespace platform
