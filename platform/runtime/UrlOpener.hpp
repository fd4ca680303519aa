#pragma once

#include <string>

namespace platform {

// Hands a URL to the system (browser, app store).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // True when the request was handed on; whether anything opened cannot be known.
    virtual bool openUrl(const std::string& url) = 0;
};

} // namespace platform
