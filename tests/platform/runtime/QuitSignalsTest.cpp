#include "platform/runtime/QuitSignals.hpp"

#include <gtest/gtest.h>

#include <csignal>

namespace {

using platform::QuitSignals;

volatile std::sig_atomic_t heardByOwn = 0;
extern "C" void ownHandler(int signal) {
    heardByOwn = signal;
}

void (*handlerOf(int signal))(int) {
    struct sigaction current {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Every signal is noted for the loop while a holder lives, the first holder's handlers stay
// up until the last nested one goes, and the runner's own handlers come back after.
TEST(QuitSignalsTest, NotesEachSignalWhileHeldAndPutsTheEarlierHandlersBack) {
    for (const int signal : QuitSignals::CAUGHT) {
        SCOPED_TRACE(signal);
        std::signal(signal, ownHandler);
        const auto pipeBefore = handlerOf(SIGPIPE);
        {
            QuitSignals outer;
            EXPECT_EQ(QuitSignals::takePending(), 0);
            {
                QuitSignals inner;
                EXPECT_NE(handlerOf(signal), ownHandler);
            }
            EXPECT_NE(handlerOf(signal), ownHandler) << "the inner holder took them down";
            EXPECT_EQ(handlerOf(SIGPIPE), SIG_IGN);
            std::raise(signal);
            EXPECT_EQ(QuitSignals::takePending(), signal);
            EXPECT_EQ(QuitSignals::takePending(), 0) << "a signal is taken once";
            EXPECT_EQ(heardByOwn, 0);
            // Used once: a second of the same kind would end the process.
            EXPECT_EQ(handlerOf(signal), SIG_DFL);
        }
        EXPECT_EQ(handlerOf(signal), ownHandler);
        EXPECT_EQ(handlerOf(SIGPIPE), pipeBefore);
        std::raise(signal);
        EXPECT_EQ(heardByOwn, signal);
        heardByOwn = 0;
        std::signal(signal, SIG_DFL);
    }
}

} // namespace
