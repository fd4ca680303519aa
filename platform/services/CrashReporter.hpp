#pragma once

#include <string>

namespace platform {

// Posts error reports to the crash-report service.
class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    virtual void start() = 0;
    virtual bool isStarted() const = 0;
    // `context` describes where the error happened (the stage, the screen).
    virtual void sendReport(const std::string& version, const std::string& message,
                            const std::string& context) = 0;
};

} // namespace platform
