/*
 * Proves that a game started on a storage folder already held by another refuses to run, shows one
 * alert, quits when its button is pressed and leaves the folder's files as they were. One test
 * builds the second AppShell beside the first; the other spawns this same test binary again, so
 * the second shell lives in a separate process. Both snapshot the folder before the second start
 * and compare afterwards, and only then let the first game finish the write begun in SetUp.
 */
#include "shell/AppShell.hpp"

#include "src/wiring/ShellFixture.hpp"

#include "Application.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "support/TempDirectory.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

using game::Application;
using game::AppShell;

// The folder a second game process is started on (see SecondGameProcess below).
constexpr const char* SECOND_GAME_FOLDER = "FLUXPAWS_TEST_SECOND_GAME_FOLDER";

// Every entry of a folder with its content and time of change.
struct FolderState {
    // Keyed by path relative to the folder; directories have empty content. The time of change
    // catches a file rewritten with the same bytes.
    std::map<std::string, std::pair<std::string, std::filesystem::file_time_type>> entries;
    bool operator==(const FolderState&) const = default;
};

FolderState stateOf(const std::filesystem::path& folder) {
    FolderState state;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        std::string content;
        if (entry.is_regular_file()) {
            std::ifstream in(entry.path(), std::ios::binary);
            content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        state.entries[entry.path().lexically_relative(folder).string()] = {content,
                                                                           entry.last_write_time()};
    }
    return state;
}

// gtest calls this when a comparison fails. It prints names and sizes only, so two states that
// differ just in bytes or times print alike.
void PrintTo(const FolderState& state, std::ostream* out) {
    for (const auto& [name, entry] : state.entries) {
        *out << name << " (" << entry.first.size() << " bytes) ";
    }
}

// A game up on the main menu of its storage folder, as the first of two starts finds it.
class StorageLockTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked about
        // here before the shell is used.
        if (IsSkipped()) {
            return;
        }
        ASSERT_TRUE(runUntil([&] { return current<game::MainMenuScene>() != nullptr; }));
        // A change whose write is under way when the second start comes.
        Application::total_coins = 4321;
        Application::saveAll();
    }

    // The first game's write lands and the profile on disk decodes with its change.
    void expectTheWriteInFlightLands() {
        // The tests call this after comparing the folder, because the landing write changes the
        // files compared. It also exits the first shell, so nothing may drive that shell later.
        runFrames(60);
        shell->onExiting();
        const auto stored = profileOnDisk();
        ASSERT_NE(stored, nullptr) << "the profile decodes";
        EXPECT_EQ(stored->find("total_coins")->asNumber(), 4321);
    }
};

TEST_F(StorageLockTest, ASecondStartOnTheFolderOnlyAlertsAndQuits) {
    const FolderState before = stateOf(storage.path());
    platform::ScriptedAlertService secondAlerts;
    platform::ManualTimerService secondTimers;
    int secondQuits = 0;
    auto host = makeHost();
    // Alerts, timers and quits of its own keep the second shell's doings apart from the first's,
    // which must end with no alert and no quit.
    host.alerts = &secondAlerts;
    host.timers = &secondTimers;
    host.quit = [&] { ++secondQuits; };
    auto second = std::make_unique<AppShell>(std::move(host));

    ASSERT_TRUE(second->isStartRefused());
    ASSERT_EQ(secondAlerts.shown().size(), 1u);
    EXPECT_EQ(secondAlerts.shown()[0].title, AppShell::ALREADY_RUNNING_TITLE);
    EXPECT_EQ(secondAlerts.shown()[0].message, AppShell::ALREADY_RUNNING_MESSAGE);
    // It stays inert until its alert closes, then quits.
    for (int frame = 0; frame < 30; ++frame) {
        second->onFrame(1.0 / 60);
        second->onRender();
        secondTimers.advance(16);
    }
    EXPECT_FALSE(second->onKeyDown(platform::KeyCodes::BACK));
    second->onDeactivate();
    second->onActivate();
    EXPECT_EQ(secondQuits, 0);
    secondAlerts.pressButton(0);
    EXPECT_EQ(secondQuits, 1);
    second->onExiting();
    // Destroyed before the comparison, so that whatever its teardown does to the folder is seen
    // too.
    second.reset();
    EXPECT_EQ(stateOf(storage.path()), before) << "the second start touched nothing";
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(alerts.shown().empty());
    expectTheWriteInFlightLands();

    // Once the first game is gone the folder is free again.
    shell.reset();
    launch();
    EXPECT_FALSE(shell->isStartRefused());
}

TEST_F(StorageLockTest, ASecondGameProcessOnTheFolderExitsWithItsAlert) {
    const FolderState before = stateOf(storage.path());
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=SecondGameProcess.RefusesTheFolderItIsGiven";
    std::vector<char*> argv = {self.data(), filter.data(), nullptr};
    std::vector<std::string> variables = {std::string(SECOND_GAME_FOLDER) + "=" +
                                          storage.path().string()};
    for (char** variable = environ; *variable; ++variable) {
        variables.emplace_back(*variable);
    }
    // Pointers are taken only once `variables` has stopped growing: a reallocation moves the
    // strings, and a short one keeps its characters inside itself, so an earlier pointer would
    // dangle.
    std::vector<char*> envp;
    for (auto& variable : variables) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    pid_t child = 0;
    ASSERT_EQ(::posix_spawn(&child, self.c_str(), nullptr, nullptr, argv.data(), envp.data()), 0);
    int status = 0;
    // Polled rather than waited for, so a child that hangs is killed and reaped after 120 s
    // instead of holding up the whole run.
    const auto giveUpAt = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > giveUpAt) {
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            FAIL() << "the second game did not exit";
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // A child killed by a signal fails WIFEXITED, and a failed check in it gives a nonzero exit
    // code.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the second game's checks failed (status " << status << ")";
    EXPECT_EQ(stateOf(storage.path()), before) << "the second game touched nothing";
    expectTheWriteInFlightLands();
}

// Run by the test above in a process of its own, on the first game's folder; skipped in
// any other run.
class SecondGameProcess : public ShellFixture {
protected:
    // Leaves out the base SetUp, which would start a game on the fixture's own folder; the test
    // builds its one shell itself.
    void SetUp() override {}
};

TEST_F(SecondGameProcess, RefusesTheFolderItIsGiven) {
    const char* folder = std::getenv(SECOND_GAME_FOLDER);
    if (!folder) {
        GTEST_SKIP() << "started only by ASecondGameProcessOnTheFolderExitsWithItsAlert";
    }
    const platform::AppDirectories firstGames{assetRoot, folder};
    auto host = makeHost();
    host.directories = &firstGames;
    shell = std::make_unique<AppShell>(std::move(host));
    ASSERT_TRUE(shell->isStartRefused());
    ASSERT_EQ(alerts.openCount(), 1u);
    EXPECT_EQ(alerts.shown()[0].title, AppShell::ALREADY_RUNNING_TITLE);
    runFrames(30);
    EXPECT_EQ(quits, 0) << "the alert is up";
    alerts.pressButton(0);
    EXPECT_EQ(quits, 1);
    shell->onExiting();
}

} // namespace
