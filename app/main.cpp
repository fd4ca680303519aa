/*
 * Starts the game and turns the outcome into an exit code: 2 for bad arguments, 1 when the window
 * or renderer cannot be made or the start is refused, otherwise what the frame loop returned. The
 * parsed options give the directories, the random seed and the window settings, and those settings
 * open the host. Host, renderer and audio output then go to a shell that lives only for the run.
 * Afterwards the window state is written back and the rest is released in a fixed order.
 */
#include "platform/audio/MixerAudioOutput.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/AppDirectories.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/AppOptions.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/SdlAlertService.hpp"
#include "platform/runtime/SdlUrlOpener.hpp"
#include "platform/runtime/SdlWorkerGlContext.hpp"
#include "platform/runtime/WindowSettings.hpp"
#include "shell/AppShell.hpp"
#include "shell/GameVersion.hpp"
#include "utils/Random.hpp"

#include <SDL.h>

#include <cstdio>
#include <memory>
#include <random>
#include <string>

#ifndef FLUXPAWS_DEFAULT_ASSET_ROOT
#define FLUXPAWS_DEFAULT_ASSET_ROOT "assets_root"
#endif

int main(int argc, char** argv) {
    platform::logLine(std::string("fluxpaws ") + game::APPLICATION_VERSION);
    const auto parsed = platform::AppOptions::parse(argc, argv, FLUXPAWS_DEFAULT_ASSET_ROOT);
    if (!parsed.options) {
        std::fprintf(stderr, "%s\n%s", parsed.error.c_str(), platform::AppOptions::usage().c_str());
        return 2;
    }
    const platform::AppOptions& options = *parsed.options;
    if (options.helpRequested) {
        std::printf("%s", platform::AppOptions::usage().c_str());
        return 0;
    }

    const auto dirs = platform::AppDirectories::fromOptions(options.assetRoot, options.storageDir);
    platform::logLine("application directory " + dirs.applicationDirectory().string());
    platform::logLine("storage directory " + dirs.storageDirectory().string() + " (" +
                      std::to_string(dirs.storageFreeSpaceBytes()) + " bytes free)");
    // A given seed repeats a run. The one used is logged below, so a drawn one can be passed in
    // again.
    const std::uint64_t seed = options.seed ? *options.seed : std::random_device()();
    platform::logLine("random seed " + std::to_string(seed));

    // The window as the player left it, unless the command line says otherwise.
    const auto windowFile = dirs.storageDirectory() / platform::WindowSettings::FILE_NAME;
    const auto window = platform::WindowSettings::load(windowFile).choose(options);
    platform::AppHost::Settings settings;
    settings.windowWidth = window.width;
    settings.windowHeight = window.height;
    settings.fullscreen = window.fullscreen;
    settings.fitScreen = window.fitScreen;
    settings.frameLimit = options.frameLimit;
    // The settings must carry the callback before the host exists, so the callback holds this
    // pointer by reference and does nothing while it is null.
    platform::AppHost* opened = nullptr;
    const auto keepWindow = [&opened, windowFile] {
        if (!opened) {
            return;
        }
        platform::WindowSettings kept;
        kept.fullscreen = opened->isFullscreen();
        kept.width = opened->windowedWidth();
        kept.height = opened->windowedHeight();
        if (!kept.save(windowFile)) {
            platform::logLine("The window settings could not be written");
        }
    };
    settings.onFullscreenToggled = keepWindow;
    auto host = platform::AppHost::create(settings);
    if (!host) {
        return 1;
    }
    // From here keepWindow can read the host. The pointer owns nothing, so keepWindow must not run
    // after host.reset() below.
    opened = host.get();
    auto audio = platform::MixerAudioOutput::open();
    auto renderer =
        std::make_unique<platform::GlesRenderer>(platform::SdlWorkerGlContext::create());
    // This exit does not call keepWindow, so a failed start does not rewrite the window settings
    // here.
    if (!renderer->isValid()) {
        platform::logLine("The GL renderer could not be built");
        return 1;
    }

    // Seeded before the shell is built, so that what the shell draws while starting follows from
    // the seed too.
    game::Random::instance().seed(seed);
    std::shared_ptr<platform::Renderer> sharedRenderer = std::move(renderer);
    std::shared_ptr<platform::AudioOutput> sharedAudio = std::move(audio);
    platform::SdlAlertService alerts(host->timers(), host->window());

    int exitCode = 0;
    bool refused = false;
    {
        // The shell gets plain pointers to alerts and dirs, which must outlive it. The block
        // destroys it while host, renderer and audio are still alive.
        auto shellHost = game::AppShell::Host::over(*host);
        shellHost.alerts = &alerts;
        shellHost.renderer = sharedRenderer;
        shellHost.audio = sharedAudio;
        shellHost.urlOpener = std::make_shared<platform::SdlUrlOpener>();
        shellHost.directories = &dirs;
        game::AppShell shell(std::move(shellHost));
        exitCode = host->run(shell);
        // Read now, because the shell is gone after the block.
        refused = shell.isStartRefused();
    }
    // A start refused because another game holds the folder leaves the folder alone.
    if (refused) {
        exitCode = 1;
    } else {
        keepWindow();
    }
    // GL objects can only be deleted while their context exists, so the renderer goes before the
    // host, and SDL itself shuts down last.
    sharedRenderer.reset();
    sharedAudio.reset();
    host.reset();
    SDL_Quit();
    return exitCode;
}
