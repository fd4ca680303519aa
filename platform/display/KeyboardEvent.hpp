#pragma once

#include "platform/display/Event.hpp"

namespace platform {

// A key press sent to the stage. Listeners call preventDefault() to keep the runtime
// from its own handling (the back key quitting the app, for one).
class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(const char* type, int keyCode) : Event(type, false), keyCode_(keyCode) {}
    int keyCode() const { return keyCode_; }

private:
    int keyCode_;
};

} // namespace platform
