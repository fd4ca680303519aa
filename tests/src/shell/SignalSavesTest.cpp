// Each signal that asks the process to end, 80 ms after a change: the change is on disk
// when the process has gone. The game runs as a process of its own (tests/child), so the
// signal reaches a real launch and nothing of this runner.
#include "platform/serial/Amf3Decoder.hpp"
#include "profile/ProfileCodec.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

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

// The game in a child process, its output on a pipe.
class ChildLaunch {
public:
    explicit ChildLaunch(const std::filesystem::path& storage) {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        const std::string root = ASSET_ROOT.string();
        const std::string folder = storage.string();
        char* argv[] = {const_cast<char*>(CHILD), const_cast<char*>(root.c_str()),
                        const_cast<char*>(folder.c_str()), nullptr};
        if (posix_spawn(&pid_, CHILD, &actions, nullptr, argv, environ) != 0) {
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~ChildLaunch() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (out_ >= 0) {
            ::close(out_);
        }
    }
    ChildLaunch(const ChildLaunch&) = delete;
    ChildLaunch& operator=(const ChildLaunch&) = delete;

    bool started() const { return pid_ > 0; }
    pid_t pid() const { return pid_; }

    // The child's first line, or none when it ends or says nothing for `timeout`.
    std::optional<std::string> readLine(std::chrono::milliseconds timeout) {
        std::string line;
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            pollfd fd{out_, POLLIN, 0};
            if (::poll(&fd, 1, 50) <= 0) {
                continue;
            }
            char c = 0;
            if (::read(out_, &c, 1) != 1) {
                return std::nullopt;
            }
            if (c == '\n') {
                return line;
            }
            line += c;
        }
        return std::nullopt;
    }

    // The wait status once the child has ended, or none after `timeout`.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout) {
        const auto until = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return status;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    int out_ = -1;
    bool exited_ = false;
};

// The stored coins, or -1 without a readable file.
int storedCoins(const std::filesystem::path& storage) {
    std::ifstream in(storage / "playerdata.bin", std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    platform::ClassAliasRegistry aliases;
    ProfileCodec::registerAliases(aliases);
    auto decoded = platform::Amf3Decoder(&aliases).decode(bytes);
    auto object = decoded.ok() ? decoded.value.asObject() : nullptr;
    const auto* coins = object ? object->find("total_coins") : nullptr;
    return coins && coins->asInteger() ? static_cast<int>(*coins->asInteger()) : -1;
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
    ChildLaunch child(storage.path());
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
    ASSERT_NE(storedCoins(storage.path()), coins);
    ASSERT_EQ(::kill(child.pid(), GetParam().signal), 0);
    const auto status = child.waitForExit(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "the child did not end";
    ASSERT_FALSE(WIFSIGNALED(*status)) << "ended by signal " << WTERMSIG(*status);
    EXPECT_TRUE(WIFEXITED(*status));
    EXPECT_EQ(WEXITSTATUS(*status), 0);
    EXPECT_EQ(storedCoins(storage.path()), coins);
}

INSTANTIATE_TEST_SUITE_P(EverySignal, SignalSaves,
                         ::testing::Values(Ending{"Hangup", SIGHUP}, Ending{"Interrupt", SIGINT},
                                           Ending{"Terminate", SIGTERM}, Ending{"Quit", SIGQUIT}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

} // namespace
} // namespace game
