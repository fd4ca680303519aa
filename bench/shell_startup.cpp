// The app's own start: from making the root object to the first frame that shows the
// splash, and from the start of the start-up load to the first frame of the main-menu
// scene, with the real asset sets at scale 2 (a 1280 x 800 window). Headless: the null
// renderer takes the textures (no GPU upload) and sound goes to the SDL_mixer output on
// the dummy driver. The splash's own 500 ms wait is skipped by a hand-driven clock, so
// the second time is the load and the scene change alone. Targets: first splash frame
// under 150 ms, start-up load under 300 ms.

#include "platform/audio/MixerAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "shell/AppShell.hpp"
#include "utils/NavigationStack.hpp"

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const fs::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
constexpr double FRAME_SECONDS = 1.0 / 60;

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

std::shared_ptr<platform::AudioOutput> audioOutput() {
    static std::shared_ptr<platform::AudioOutput> audio = [] {
        ::setenv("SDL_AUDIODRIVER", "dummy", 0);
        std::shared_ptr<platform::AudioOutput> opened = platform::MixerAudioOutput::open();
        return opened;
    }();
    return audio;
}

// One launch of the app on a fresh storage folder.
struct Launch {
    explicit Launch(const fs::path& storage) : directories(ASSET_ROOT, storage) {}

    void start() {
        game::AppShell::Host host;
        host.timers = &timers;
        host.alerts = &alerts;
        host.errors = &errors;
        host.renderer = std::make_shared<platform::NullRenderer>();
        host.audio = audioOutput();
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories;
        host.stageFit = platform::StageFit(1280, 800);
        shell = std::make_unique<game::AppShell>(std::move(host));
    }
    // One frame of the loop: the step, then the drawing.
    void frame() {
        shell->onFrame(FRAME_SECONDS);
        shell->onRender();
    }
    // Runs frames until `done`, sleeping a little between them so the load's workers run.
    template <typename Done> void runUntil(Done done) {
        while (!done()) {
            frame();
            if (!done()) {
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
        }
    }
    bool splashShown() const {
        return shell->stage()->getChildByName("splash") != nullptr && shell->framesRendered() > 0;
    }

    platform::AppDirectories directories;
    platform::ManualTimerService timers;
    platform::ScriptedAlertService alerts;
    platform::UncaughtErrorHook errors;
    std::unique_ptr<game::AppShell> shell;
};

fs::path freshStorage() {
    static int counter = 0;
    auto path = fs::temp_directory_path() /
                ("fluxpaws_bench_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

bool assetTreePresent() {
    return fs::is_directory(ASSET_ROOT / "assets/textures/splash/2x");
}

void BM_LaunchToFirstSplashFrame(benchmark::State& state) {
    if (!assetTreePresent()) {
        state.SkipWithError("asset tree missing; build the `assets` target first");
        return;
    }
    platform::setLogSink([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        const auto storage = freshStorage();
        auto launch = std::make_unique<Launch>(storage);
        state.ResumeTiming();

        launch->start();
        launch->runUntil([&] { return launch->splashShown(); });

        state.PauseTiming();
        launch.reset();
        game::NavigationStack::clear();
        fs::remove_all(storage);
        state.ResumeTiming();
    }
    platform::setLogSink({});
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}

void BM_StartupLoadToMainMenuFrame(benchmark::State& state) {
    if (!assetTreePresent()) {
        state.SkipWithError("asset tree missing; build the `assets` target first");
        return;
    }
    using Clock = std::chrono::steady_clock;
    double afterLoadMs = 0;
    int runs = 0;
    platform::setLogSink([](std::string_view) {});
    for (auto _ : state) {
        state.PauseTiming();
        const auto storage = freshStorage();
        auto launch = std::make_unique<Launch>(storage);
        launch->start();
        launch->runUntil([&] { return launch->splashShown(); });
        launch->timers.advance(499);
        state.ResumeTiming();

        launch->timers.advance(1); // the start-up load begins
        std::int64_t framesAtStart = 0;
        Clock::time_point completedAt;
        launch->runUntil([&] {
            if (!launch->shell->main().isStarted()) {
                return false;
            }
            if (framesAtStart == 0) {
                framesAtStart = launch->shell->framesRendered();
                completedAt = Clock::now();
                return false;
            }
            return launch->shell->framesRendered() > framesAtStart;
        });
        afterLoadMs +=
            std::chrono::duration<double, std::milli>(Clock::now() - completedAt).count();
        ++runs;

        state.PauseTiming();
        launch.reset();
        game::NavigationStack::clear();
        fs::remove_all(storage);
        state.ResumeTiming();
    }
    platform::setLogSink({});
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
    // From the load's completion to the main menu's first frame: the shell's own share.
    state.counters["after_load_ms"] = runs > 0 ? afterLoadMs / runs : 0;
}

BENCHMARK(BM_LaunchToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_StartupLoadToMainMenuFrame)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
