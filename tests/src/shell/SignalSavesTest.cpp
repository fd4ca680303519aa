// Each signal that asks the process to end, 80 ms after a change: the change is on disk
// when the process has gone. The game runs as a process of its own (tests/child), so the
// signal reaches a real launch and nothing of this runner.
#include "support/ChildProcess.hpp"
#include "support/StoredProfile.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <string>
#include <sys/wait.h>
#include <thread>

namespace game {
namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
const char* const CHILD = FLUXPAWS_SIGNAL_SAVE_CHILD;

struct Ending {
    const char* name;
    int signal;
};

void PrintTo(const Ending& ending, std::ostream* out) {
    *out << ending.name;
}

class SignalSaves : public ::testing::TestWithParam<Ending> {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
    }
    testsupport::TempDirectory storage;
};

TEST_P(SignalSaves, AChange80MsBeforeTheSignalIsOnDisk) {
    testsupport::ChildProcess child({CHILD, ASSET_ROOT.string(), storage.path().string()});
    ASSERT_TRUE(child.started()) << CHILD;
    const auto changed = child.readLine(std::chrono::seconds(60));
    if (!changed) {
        const auto status = child.waitForExit(std::chrono::seconds(5));
        if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 3) {
            GTEST_SKIP() << "no window here";
        }
        FAIL() << "the child never reached the main menu";
    }
    const int coins = std::stoi(*changed);
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    // The deferred save is not due for another 400 ms: only the way out can have written it.
    ASSERT_NE(testsupport::storedCoins(storage.path()), coins);
    ASSERT_EQ(::kill(child.pid(), GetParam().signal), 0);
    const auto status = child.waitForExit(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "the child did not end";
    ASSERT_FALSE(WIFSIGNALED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(testsupport::storedCoins(storage.path()), coins);
}

INSTANTIATE_TEST_SUITE_P(EverySignal, SignalSaves,
                         ::testing::Values(Ending{"Hangup", SIGHUP}, Ending{"Interrupt", SIGINT},
                                           Ending{"Terminate", SIGTERM}, Ending{"Quit", SIGQUIT}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace game
