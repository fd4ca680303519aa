#pragma once

#include "platform/display/EventDispatcher.hpp"

#include <functional>

namespace platform {

using KeyHandler = std::function<void(int keyCode)>;

// Hears one kind of key event of the source (KeyboardEvent::KEY_DOWN or KEY_UP) and
// hands on its key code, for as long as the token holds it.
[[nodiscard]] ListenerToken subscribeToKey(EventDispatcher& source, const char* type,
                                           KeyHandler onKey);

} // namespace platform
