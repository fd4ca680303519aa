/*
 * Writes each error report to a JSON file of its own and then deletes the oldest ones past the
 * limit. start() must come first, as reports sent before it are dropped silently. The file name
 * carries the time and a running count, and pruning reads the age of a report back from that name,
 * so sendReport and orderOf must agree on its form.
 */
#include "platform/services/LocalCrashReporter.hpp"

#include "platform/runtime/Log.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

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
    // The count keeps two reports of the same millisecond in separate files and in order.
    ++reportCount_;
    std::filesystem::create_directories(folder_);
    const auto path =
        folder_ / ("report-" + std::to_string(now) + "-" + std::to_string(reportCount_) + ".json");
    // Only the message is cut. If that splits a UTF-8 character, the replace handler in dump keeps
    // it from throwing.
    nlohmann::json report = {{"version", version},
                             {"message", message.substr(0, MAX_MESSAGE_BYTES)},
                             {"context", context},
                             {"timeMs", now}};
    {
        // The inner block closes the file before old reports are pruned.
        std::ofstream out(path, std::ios::binary);
        out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
        out.flush();
        if (!out) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    pruneOldReports();
}

namespace {

// The time and the count a report's name "report-<ms>-<n>.json" carries; none for a file
// of another name.
std::optional<std::pair<long long, long long>> orderOf(const std::string& name) {
    long long ms = 0;
    long long count = 0;
    char tail = 0;
    // sscanf cannot tell whether literal text after its last conversion matched, so the final "n"
    // is read as a character. The ending test then turns away names such as "report-5-1.json.tmp".
    if (std::sscanf(name.c_str(), "report-%lld-%lld.jso%c", &ms, &count, &tail) != 3 ||
        tail != 'n' || !name.ends_with(".json")) {
        return std::nullopt;
    }
    return std::make_pair(ms, count);
}

} // namespace

void LocalCrashReporter::pruneOldReports() const {
    std::vector<std::pair<std::pair<long long, long long>, std::filesystem::path>> reports;
    std::error_code error;
    // Listing and removal errors go into `error` and are not thrown, so a failed clean-up does not
    // make a written report look failed.
    for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
         it.increment(error)) {
        if (const auto order = orderOf(it->path().filename().string())) {
            reports.emplace_back(*order, it->path());
        }
    }
    if (reports.size() <= KEPT_REPORTS) {
        return;
    }
    // Sorts by the numbers, oldest first: count 10 comes after 9, where sorting by name would put
    // it before.
    std::sort(reports.begin(), reports.end());
    // With 23 reports and 20 kept, i runs from 0 to 2 and the three oldest go.
    for (std::size_t i = 0; i + KEPT_REPORTS < reports.size(); ++i) {
        std::filesystem::remove(reports[i].second, error);
    }
}

} // namespace platform
