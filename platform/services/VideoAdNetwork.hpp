#pragma once

#include <string>
#include <vector>

namespace platform {

// The video-advert network's client; the game only creates it.
class VideoAdNetwork {
public:
    virtual ~VideoAdNetwork() = default;
    // The application ids, the iOS one first.
    virtual void create(const std::vector<std::string>& applicationIds) = 0;
};

} // namespace platform
