#pragma once

#include "platform/runtime/AlertService.hpp"

#include <cstddef>
#include <deque>

namespace platform {

// Test double: alerts are recorded and stay open until the test closes them.
class ScriptedAlertService : public AlertService {
public:
    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
        AlertChoice choice = AlertChoice::Ordinary;
        CloseHandler onClose;
    };
    enum class Key { Escape, Return };

    bool available() const override { return available_; }
    void setAvailable(bool available) { available_ = available; }

    using AlertService::showAlert;
    void showAlert(const std::string& title, const std::string& message,
                   const std::vector<std::string>& buttons, AlertChoice choice,
                   CloseHandler onClose) override;

    // Every alert shown so far, closed or not.
    const std::vector<Alert>& shown() const { return shown_; }
    std::size_t openCount() const { return open_.size(); }

    // Closes the oldest open alert with that button; false when none is open.
    bool pressButton(int buttonIndex);
    // Closes the oldest open alert with the button the key picks on a native alert.
    bool pressKey(Key key);

private:
    bool available_ = true;
    std::vector<Alert> shown_;
    std::deque<Alert> open_;
};

} // namespace platform
