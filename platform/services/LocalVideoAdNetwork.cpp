/*
 * Marks the network as created and logs how many application ids came, not the ids themselves.
 */
#include "platform/services/LocalVideoAdNetwork.hpp"

#include "platform/runtime/Log.hpp"

namespace platform {

void LocalVideoAdNetwork::create(const std::vector<std::string>& applicationIds) {
    created_ = true;
    logLine("Video ad network started with " + std::to_string(applicationIds.size()) +
            " application ids");
}

} // namespace platform
