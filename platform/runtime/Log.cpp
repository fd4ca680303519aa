/*
 * Sends debug lines to a replaceable sink or to stderr, with one mutex guarding both the sink and
 * the writing.
 */
#include "platform/runtime/Log.hpp"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

std::mutex& sinkMutex() {
    static std::mutex mutex;
    return mutex;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

} // namespace

void logLine(std::string_view message) {
    // The lock is held while the sink runs, so a sink must not call logLine or setLogSink.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(message);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
}

void setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    currentSink() = std::move(sink);
}

} // namespace platform
