#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

// What the buttons of an alert do. The first button is always the cancel button.
enum class AlertChoice {
    Ordinary,
    // A button destroys data: no key picks it, only a click does.
    DestroysData,
};

// Native alert dialogs with a title, a message and buttons.
class AlertService {
public:
    // Index into the buttons of the one that closed the alert; -1 when it closed
    // without one (or could not be shown).
    using CloseHandler = std::function<void(int buttonIndex)>;

    virtual ~AlertService() = default;

    virtual bool available() const = 0;
    // No buttons gives one "OK" button. The handler runs on the main thread, never
    // inside this call.
    virtual void showAlert(const std::string& title, const std::string& message,
                           const std::vector<std::string>& buttons, AlertChoice choice,
                           CloseHandler onClose) = 0;
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, CloseHandler onClose) {
        showAlert(title, message, buttons, AlertChoice::Ordinary, std::move(onClose));
    }
};

} // namespace platform
