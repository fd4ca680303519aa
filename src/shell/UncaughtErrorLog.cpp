#include "UncaughtErrorLog.hpp"

#include "platform/runtime/Log.hpp"
#include "platform/services/JsonLineFile.hpp"

#include <chrono>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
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

} // namespace

UncaughtErrorLog::UncaughtErrorLog(std::filesystem::path storageDirectory)
    : file_(storageDirectory.empty() ? std::filesystem::path{}
                                     : std::move(storageDirectory) / FILE_NAME) {}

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

void UncaughtErrorLog::record(const platform::UncaughtError& error) const {
    const std::string type = typeOf(error);
    platform::logLine("Uncaught " + type + ": " + error.message);
    if (file_.empty()) {
        return;
    }
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    try {
        platform::JsonLineFile(file_).append(
            {{"type", type}, {"message", error.message}, {"timeMs", now}});
    } catch (const std::exception& failure) {
        // The error itself is already in the log; the file is a second copy.
        platform::logLine(std::string("Uncaught error not written to the crash file: ") +
                          failure.what());
    }
}

} // namespace game
