/*
 * Takes over the platform's log sink for as long as an object lives, so a test can search the
 * lines logged in between by substring.
 */
#pragma once

#include "platform/runtime/Log.hpp"

#include <string>
#include <vector>

namespace testsupport {

// Collects debug lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        platform::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { platform::setLogSink({}); }
    // The sink holds this object's address, and a copy's destructor would clear it while the first
    // object still collects.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool contains(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    int count(const std::string& text) const {
        int n = 0;
        for (const auto& line : lines) {
            n += line.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    std::vector<std::string> lines;
};

} // namespace testsupport
