/*
 * Where NDEBUG is defined each empty hook is logged and construction goes on; elsewhere the first
 * one throws.
 */
#include "utils/HookCheck.hpp"

#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace game {

void reportMissingHook(const std::string& owner, const std::string& hook) {
    const std::string what = owner + ": hook '" + hook + "' is not wired";
#ifdef NDEBUG
    platform::logLine(what);
#else
    throw std::logic_error(what);
#endif
}

} // namespace game
