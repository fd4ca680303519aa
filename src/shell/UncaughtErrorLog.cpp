#include "UncaughtErrorLog.hpp"

#include "platform/runtime/Log.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <limits>
#include <memory>
#include <typeinfo>

namespace game {
namespace {

std::string readableName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// A count takes a fixed width in its line, so it can be rewritten in place as it grows;
// JSON allows the spaces before a number.
constexpr std::size_t COUNT_WIDTH = 20;
constexpr const char* COUNT_START = "{\"count\":";

std::string paddedCount(std::uint64_t count) {
    const std::string digits = std::to_string(count);
    return std::string(COUNT_WIDTH - digits.size(), ' ') + digits;
}

bool isPowerOfTwo(std::uint64_t n) {
    return n != 0 && (n & (n - 1)) == 0;
}

// Room for every line one launch can write: a launch that begins with less makes a new file.
constexpr std::uintmax_t LAUNCH_RESERVE =
    (UncaughtErrorLog::MAX_DISTINCT_ERRORS + 1) * UncaughtErrorLog::MAX_LINE_BYTES;

} // namespace

UncaughtErrorLog::UncaughtErrorLog(std::filesystem::path storageDirectory) {
    if (!storageDirectory.empty()) {
        file_ = std::make_unique<platform::JsonLineFile>(std::move(storageDirectory) / FILE_NAME,
                                                         MAX_FILE_BYTES);
    }
}

UncaughtErrorLog::~UncaughtErrorLog() {
    flush();
}

std::string UncaughtErrorLog::typeOf(const platform::UncaughtError& error) {
    if (error.exception) {
        try {
            std::rethrow_exception(error.exception);
        } catch (const std::exception& thrown) {
            return readableName(typeid(thrown));
        } catch (...) {
            return "non-error value";
        }
    }
    return error.isError ? "error" : "non-error value";
}

UncaughtErrorLog::Seen* UncaughtErrorLog::find(const std::string& type,
                                               const std::string& message) {
    // Held by the start of the message: the key of an endless message stays small too.
    const std::string key = type + '\n' + message.substr(0, MAX_LINE_BYTES);
    if (auto it = seen_.find(key); it != seen_.end()) {
        return &it->second;
    }
    if (seen_.size() >= MAX_DISTINCT_ERRORS) {
        return nullptr;
    }
    return &seen_[key];
}

void UncaughtErrorLog::record(const platform::UncaughtError& error) {
    const std::string type = typeOf(error);
    Seen* seen = find(type, error.message);
    const bool isOther = seen == nullptr;
    Seen& counted = isOther ? others_ : *seen;
    if (counted.count < std::numeric_limits<std::uint64_t>::max()) {
        ++counted.count;
    }
    if (counted.count == 1) {
        // Repeats are counted in the file, not told again.
        platform::logLine("Uncaught " + type + ": " + error.message);
        if (isOther) {
            addLine(counted, "further errors",
                    "distinct errors past the first " + std::to_string(MAX_DISTINCT_ERRORS));
        } else {
            addLine(counted, type, error.message);
        }
    } else if (isPowerOfTwo(counted.count)) {
        writeCount(counted);
    }
}

void UncaughtErrorLog::addLine(Seen& seen, const std::string& type, const std::string& message) {
    if (!file_) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    try {
        if (!fileReady_) {
            fileReady_ = true;
            file_->rotateIfLargerThan(MAX_FILE_BYTES - LAUNCH_RESERVE);
        }
        // The rest of the record after the count, its message cut until the line fits.
        std::string shown = message.substr(0, MAX_LINE_BYTES);
        std::string line;
        for (;;) {
            const nlohmann::json rest = {
                {"type", type.substr(0, 200)}, {"message", shown}, {"timeMs", now}};
            line = COUNT_START + paddedCount(seen.count) + "," +
                   platform::JsonLineFile::lineOf(rest).substr(1);
            if (line.size() < MAX_LINE_BYTES || shown.empty()) {
                break;
            }
            shown.resize(shown.size() / 2);
        }
        seen.offset = file_->appendLine(line);
        seen.generation = file_->generation();
        seen.written = seen.count;
        seen.onFile = true;
    } catch (const std::exception& failure) {
        // The error itself is already in the log; the file is a second copy.
        platform::logLine(std::string("Uncaught error not written to the crash file: ") +
                          failure.what());
    }
}

void UncaughtErrorLog::writeCount(Seen& seen) {
    // A line in a file since moved aside is left with the count it has.
    if (!file_ || !seen.onFile || seen.written == seen.count ||
        seen.generation != file_->generation()) {
        return;
    }
    const std::uintmax_t at = seen.offset + std::char_traits<char>::length(COUNT_START);
    if (file_->overwrite(at, paddedCount(seen.count))) {
        seen.written = seen.count;
    }
}

void UncaughtErrorLog::flush() {
    for (auto& [key, seen] : seen_) {
        writeCount(seen);
    }
    writeCount(others_);
}

} // namespace game
