#include "platform/runtime/QuitSignals.hpp"

#include <array>
#include <cstddef>

namespace platform {
namespace {

volatile std::sig_atomic_t pendingSignal = 0;

constexpr std::size_t COUNT = std::size(QuitSignals::CAUGHT);
std::array<struct sigaction, COUNT> previous{};
struct sigaction previousPipe {};
// Holders alive; only the first puts the handlers up and only the last takes them down.
int holders = 0;

extern "C" void noteSignal(int signal) {
    pendingSignal = signal;
}

} // namespace

QuitSignals::QuitSignals() {
    if (holders++ > 0) {
        return;
    }
    pendingSignal = 0;
    struct sigaction action {};
    action.sa_handler = noteSignal;
    sigemptyset(&action.sa_mask);
    // The handler goes after its first use: the next signal of that kind takes the
    // default way out.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    for (std::size_t i = 0; i < COUNT; ++i) {
        sigaction(CAUGHT[i], &action, &previous[i]);
    }
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &previousPipe);
}

QuitSignals::~QuitSignals() {
    if (--holders > 0) {
        return;
    }
    for (std::size_t i = 0; i < COUNT; ++i) {
        sigaction(CAUGHT[i], &previous[i], nullptr);
    }
    sigaction(SIGPIPE, &previousPipe, nullptr);
}

int QuitSignals::takePending() {
    const int signal = pendingSignal;
    pendingSignal = 0;
    return signal;
}

} // namespace platform
