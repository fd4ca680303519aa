// Quitting by any way the desktop offers, less than 0.1 s after a change, keeps the change:
// the real host and shell on SDL's offscreen driver, with only the renderer, sound output
// and alerts faked.
#include "shell/AppShell.hpp"

#include "Application.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/HostedShell.hpp"
#include "support/StoredProfile.hpp"
#include "support/TempDirectory.hpp"
#include "utils/NavigationStack.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace game {
namespace {

const std::filesystem::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;

enum class QuitWay { WindowClose, BackKey, Terminate, Interrupt };

struct Quit {
    const char* name;
    QuitWay way;
};

void PrintTo(const Quit& quit, std::ostream* out) {
    *out << quit.name;
}

void pushKey(SDL_EventType type, SDL_Keycode key) {
    SDL_Event event{};
    event.type = type;
    event.key.keysym.sym = key;
    SDL_PushEvent(&event);
}

bool signalIsCaught(int signal) {
    struct sigaction current {};
    return sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_DFL &&
           current.sa_handler != SIG_IGN;
}

class QuitSaves : public ::testing::TestWithParam<Quit> {
protected:
    void SetUp() override {
        if (!std::filesystem::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            GTEST_SKIP() << "the generated asset tree is missing";
        }
        // SDL turns SIGTERM and SIGINT into its quit event, as in the game.
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "0", SDL_HINT_OVERRIDE);
    }
    void TearDown() override {
        SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
        NavigationStack::clear();
    }

    // One launch on the storage folder; `onMenu` runs once the main menu shows. False
    // when the window could not be opened.
    bool runLaunch(const std::function<void(platform::AppHost&)>& onMenu, int frameLimit = 0) {
        platform::AppHost::Settings settings;
        settings.windowWidth = 640;
        settings.windowHeight = 400;
        settings.frameLimit = frameLimit;
        auto host = platform::AppHost::create(settings);
        if (!host) {
            return false;
        }
        platform::ScriptedAlertService alerts;
        AppShell shell(testsupport::shellOnHost(*host, directories, alerts));
        std::function<void()> poll = [&] {
            if (std::dynamic_pointer_cast<MainMenuScene>(MainScene::currentScene())) {
                onMenu(*host);
            } else {
                host->timers().startTimer(10, poll);
            }
        };
        if (onMenu) {
            host->timers().startTimer(10, poll);
        }
        // Give up after a minute rather than hang.
        host->timers().startTimer(60'000, [&] { host->quit(); });
        host->run(shell);
        // The file is looked at before the shell goes: only the exit may have written it.
        profileAtExit = readProfile();
        return true;
    }

    int readProfile() { return testsupport::storedCoins(storage.path()); }

    testsupport::TempDirectory storage;
    platform::AppDirectories directories{ASSET_ROOT, storage.path()};
    int profileAtExit = -2;
};

TEST_P(QuitSaves, AChangeJustBeforeQuittingIsInTheFile) {
    const QuitWay way = GetParam().way;
    if ((way == QuitWay::Terminate || way == QuitWay::Interrupt)) {
        // Known before raising: an uncaught signal would end the test runner.
        platform::AppHost::Settings probe;
        auto host = platform::AppHost::create(probe);
        ASSERT_TRUE(host);
        ASSERT_TRUE(signalIsCaught(way == QuitWay::Terminate ? SIGTERM : SIGINT));
    }
    int coinsBefore = -1;
    ASSERT_TRUE(runLaunch([&](platform::AppHost& host) {
        coinsBefore = Application::total_coins;
        Application::total_coins += 777;
        Application::saveAll();
        host.timers().startTimer(80, [way] {
            switch (way) {
            case QuitWay::WindowClose: {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                break;
            }
            case QuitWay::BackKey:
                pushKey(SDL_KEYDOWN, SDLK_BACKSPACE);
                break;
            case QuitWay::Terminate:
                std::raise(SIGTERM);
                break;
            case QuitWay::Interrupt:
                std::raise(SIGINT);
                break;
            }
        });
    })) << "no window here";
    ASSERT_GE(coinsBefore, 0);
    EXPECT_EQ(profileAtExit, coinsBefore + 777);
    EXPECT_EQ(readProfile(), coinsBefore + 777);
}

INSTANTIATE_TEST_SUITE_P(EveryWay, QuitSaves,
                         ::testing::Values(Quit{"WindowClose", QuitWay::WindowClose},
                                           Quit{"BackKey", QuitWay::BackKey},
                                           Quit{"Terminate", QuitWay::Terminate},
                                           Quit{"Interrupt", QuitWay::Interrupt}),
                         [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

// A first launch that quits after two frames still leaves its new profile.
TEST_F(QuitSaves, AFirstLaunchQuitAtOnceLeavesItsProfile) {
    ASSERT_TRUE(runLaunch({}, 2)) << "no window here";
    EXPECT_EQ(profileAtExit, 0);
}

} // namespace
} // namespace game
