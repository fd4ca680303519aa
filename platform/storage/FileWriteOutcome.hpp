#pragma once

#include <string>

namespace platform {

struct FileWriteOutcome {
    bool ok = false;
    std::string error; // what failed, when it did
};

} // namespace platform
