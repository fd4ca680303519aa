#include "platform/services/LocalCrashReporter.hpp"

#include "platform/runtime/Log.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>
#include <stdexcept>

namespace platform {

LocalCrashReporter::LocalCrashReporter(const std::filesystem::path& storageDirectory,
                                       std::string apiKey, std::string version)
    : folder_(storageDirectory / FOLDER_NAME), apiKey_(std::move(apiKey)),
      version_(std::move(version)) {}

void LocalCrashReporter::start() {
    if (apiKey_.empty()) {
        throw std::logic_error("crash reporter started without its API key");
    }
    started_ = true;
    logLine("Crash reporter started, version " + version_);
}

void LocalCrashReporter::sendReport(const std::string& version, const std::string& message,
                                    const std::string& context) {
    if (!started_) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    ++reportCount_;
    std::filesystem::create_directories(folder_);
    const auto path =
        folder_ / ("report-" + std::to_string(now) + "-" + std::to_string(reportCount_) + ".json");
    nlohmann::json report = {
        {"version", version}, {"message", message}, {"context", context}, {"timeMs", now}};
    std::ofstream out(path, std::ios::binary);
    out << report.dump(2) << '\n';
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

} // namespace platform
