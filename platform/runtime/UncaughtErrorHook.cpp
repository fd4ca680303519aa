/*
 * Turns a caught exception into a message for the handler, or for the log when none is set.
 */
#include "platform/runtime/UncaughtErrorHook.hpp"

#include "platform/runtime/Log.hpp"

namespace platform {

void UncaughtErrorHook::report(std::exception_ptr exception) noexcept {
    ++reportedCount_;
    UncaughtError error;
    error.exception = exception;
    try {
        // Rethrowing is how the type inside an exception_ptr is found; the pointer must not be
        // null.
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        error.message = e.what();
        error.isError = true;
    } catch (...) {
        error.message = "unknown error";
    }
    try {
        if (handler_) {
            handler_(error);
        } else {
            logLine("Uncaught error: " + error.message);
        }
    } catch (...) {
        // A failing handler must not take the loop down with it.
        logLine("Uncaught error handler failed while reporting: " + error.message);
    }
}

} // namespace platform
