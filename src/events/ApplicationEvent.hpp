#pragma once

#include <string>

namespace game {

// An app-wide notice on the broadcast bus. It carries only its name; listeners
// read whatever state they need from the game itself.
class ApplicationEvent {
public:
    static constexpr const char* DATA_SAVED = "ApplicationEvent:DATA_SAVED";
    static constexpr const char* ACTIVATE = "ApplicationEvent:ACTIVATE";
    static constexpr const char* DEACTIVATE = "ApplicationEvent:DEACTIVATE";
    static constexpr const char* COINS_CHANGED = "ApplicationEvent:COINS_CHANGED";
    static constexpr const char* BACK = "ApplicationEvent:BACK";
    static constexpr const char* HOME = "ApplicationEvent:HOME";
    static constexpr const char* PAW_TOKENS_CHANGED = "ApplicationEvent:PAW_TOKENS_CHANGED";
    static constexpr const char* PLANET_UNLOCKED = "ApplicationEvent:PLANET_UNLOCKED";

    explicit ApplicationEvent(std::string type, bool bubbles = false, bool cancelable = false);

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

private:
    std::string type_;
    bool bubbles_;
    bool cancelable_;
};

} // namespace game
