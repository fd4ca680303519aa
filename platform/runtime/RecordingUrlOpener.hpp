#pragma once

#include "platform/runtime/UrlOpener.hpp"

#include <vector>

namespace platform {

// Test double: remembers the URLs instead of opening them.
class RecordingUrlOpener : public UrlOpener {
public:
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return succeed;
    }

    std::vector<std::string> opened;
    bool succeed = true;
};

} // namespace platform
