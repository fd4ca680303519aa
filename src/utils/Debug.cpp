/*
 * Passes the message on unchanged, in debug and release builds alike.
 */
#include "utils/Debug.hpp"

#include "platform/runtime/Log.hpp"

namespace game {

void Debug::log(std::string_view message) {
    platform::logLine(message);
}

} // namespace game
