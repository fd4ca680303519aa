#pragma once

#include "platform/services/VideoAdNetwork.hpp"

namespace platform {

// Stand-in: creating it only notes the start in the log.
class LocalVideoAdNetwork : public VideoAdNetwork {
public:
    void create(const std::vector<std::string>& applicationIds) override;
    bool isCreated() const { return created_; }

private:
    bool created_ = false;
};

} // namespace platform
