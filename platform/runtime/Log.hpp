#pragma once

#include <functional>
#include <string_view>

namespace platform {

// One plain debug line per call. Tests may capture the lines through a sink.
void logLine(std::string_view message);

using LogSink = std::function<void(std::string_view)>;
// Replaces where lines go (stderr by default); an empty sink restores stderr.
void setLogSink(LogSink sink);

} // namespace platform
