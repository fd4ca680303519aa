/*
 * Refuses to initialise until a non-empty key has been given, then sets its flag and logs the
 * start.
 */
#include "platform/services/LocalAdNetworkSdk.hpp"

#include "platform/runtime/Log.hpp"

#include <stdexcept>

namespace platform {

void LocalAdNetworkSdk::initialize() {
    if (!hasKey_) {
        throw std::logic_error("ad network initialised without its key");
    }
    initialized_ = true;
    logLine("Ad network SDK started");
}

} // namespace platform
