#pragma once

#include <exception>
#include <functional>
#include <string>
#include <utility>

namespace platform {

// What escaped a callback of the game.
struct UncaughtError {
    std::string message;
    // True when a std::exception was thrown; false for anything else thrown.
    bool isError = false;
    std::exception_ptr exception;
};

// The one place where the game's frame, timer and event callbacks run guarded: whatever
// escapes them goes to the registered handler, and the app keeps running.
class UncaughtErrorHook {
public:
    using Handler = std::function<void(const UncaughtError&)>;

    // An empty handler writes the message to the debug log.
    void setHandler(Handler handler) { handler_ = std::move(handler); }

    // Runs `callback`; returns false when it threw (the error has been reported then).
    template <typename Callback> bool run(Callback&& callback) noexcept {
        try {
            std::forward<Callback>(callback)();
            return true;
        } catch (...) {
            report(std::current_exception());
            return false;
        }
    }

    void report(std::exception_ptr exception) noexcept;

    int reportedCount() const { return reportedCount_; }

private:
    Handler handler_;
    int reportedCount_ = 0;
};

} // namespace platform
