// A launch of the game for the signal tests, in a process of its own: the real host and
// shell on SDL's offscreen driver, with only the renderer and alerts faked. Once the main
// menu shows it adds 777 coins, asks for the usual deferred save and writes the new total
// as one line on its output; then it runs until it is told to end.
//
//   signal_save_child ASSET_ROOT STORAGE_DIR
//
// Exits 0 when the loop ended, 2 on bad arguments, 3 when no window opened and 4 when it
// gave up waiting for a signal.
#include "shell/AppShell.hpp"

#include "Application.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "support/HostedShell.hpp"

#include <SDL.h>

#include <cstdio>
#include <functional>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: signal_save_child ASSET_ROOT STORAGE_DIR\n");
        return 2;
    }
    const platform::AppDirectories directories{argv[1], argv[2]};
    platform::AppHost::Settings settings;
    settings.windowWidth = 640;
    settings.windowHeight = 400;
    auto host = platform::AppHost::create(settings);
    if (!host) {
        return 3;
    }
    platform::ScriptedAlertService alerts;
    bool gaveUp = false;
    {
        game::AppShell shell(testsupport::shellOnHost(*host, directories, alerts));
        std::function<void()> poll = [&] {
            if (!std::dynamic_pointer_cast<game::MainMenuScene>(game::MainScene::currentScene())) {
                host->timers().startTimer(10, poll);
                return;
            }
            game::Application::total_coins += 777;
            game::Application::saveAll();
            std::printf("%d\n", game::Application::total_coins);
            std::fflush(stdout);
        };
        host->timers().startTimer(10, poll);
        host->timers().startTimer(60'000, [&] {
            gaveUp = true;
            host->quit();
        });
        host->run(shell);
    }
    host.reset();
    SDL_Quit();
    return gaveUp ? 4 : 0;
}
