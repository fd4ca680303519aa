// The app's start as a player meets it: from launch to the first frame of the main menu,
// on the GL renderer (offscreen) with real timers and sound on the dummy driver, at
// 800x500 (scale-1 textures) and 1280x800 (scale 2). Each launch runs in a fresh process
// with an empty GPU shader cache, as on a machine that has never run the game. The
// splash's own 500 ms wait is included. Figures per window: the time to the first splash
// frame, to the start of the start-up load and to the main menu's first frame, and the
// longest frame of the start (the gap from one frame's start to the next, so whatever
// runs between frames counts too), with its step and drawing shares. Targets: the main
// menu within 0.8 s at 800x500 and 1.2 s at 1280x800, no start-up frame over 50 ms.
//
// Without arguments it runs every window RUNS times and prints one table; `--case WxH`
// runs one launch and prints its figures as `key=value` words, `--frames WxH` lists every
// frame of one launch.

#include "CaseProcess.hpp"
#include "global/GlobalServices.hpp"
#include "platform/audio/MixerAudioOutput.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "platform/runtime/SdlWorkerGlContext.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "shell/AppShell.hpp"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const fs::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
constexpr int RUNS = 5;
constexpr double FRAME_LIMIT_MS = 50;
// A start that has not reached the menu by then has failed.
constexpr double GIVE_UP_MS = 20000;

Clock::time_point launchedAt;

double msSinceLaunch(Clock::time_point at = Clock::now()) {
    return std::chrono::duration<double, std::milli>(at - launchedAt).count();
}

enum class Phase { BeforeSplash, SplashWait, Loading, Menu };

const char* phaseName(Phase phase) {
    switch (phase) {
    case Phase::BeforeSplash:
        return "before-splash";
    case Phase::SplashWait:
        return "splash-wait";
    case Phase::Loading:
        return "loading";
    case Phase::Menu:
        return "menu";
    }
    return "?";
}

struct Frame {
    double startMs = 0; // since launch
    double stepMs = 0;
    double drawMs = 0;
    Phase phase = Phase::BeforeSplash;
};

// Runs the shell in the host's loop and notes every frame until the main menu's first.
class Recorder : public platform::AppDelegate {
public:
    Recorder(game::AppShell& shell, platform::AppHost& host) : shell_(shell), host_(host) {}

    void onFrame(double elapsedSeconds) override {
        const auto start = Clock::now();
        frames.push_back({msSinceLaunch(start), 0, 0, Phase::BeforeSplash});
        shell_.onFrame(elapsedSeconds);
        frames.back().stepMs = msSince(start);
        if (msSinceLaunch() > GIVE_UP_MS) {
            host_.quit();
        }
    }
    void onRender() override {
        const auto start = Clock::now();
        const std::int64_t before = shell_.framesRendered();
        // What this frame shows, after its step.
        frames.back().phase = phase();
        shell_.onRender();
        frames.back().drawMs = msSince(start);
        if (splashMs < 0 && shell_.framesRendered() > before &&
            shell_.stage()->getChildByName("splash") != nullptr) {
            splashMs = msSinceLaunch();
        }
        if (shell_.framesRendered() > before && frames.back().phase == Phase::Menu) {
            // The host swaps after this; the swap of an offscreen surface costs nothing.
            menuMs = msSinceLaunch();
            host_.quit();
        }
    }
    void onTouch(const platform::TouchInput& touch) override { shell_.onTouch(touch); }
    bool onKeyDown(int keyCode) override { return shell_.onKeyDown(keyCode); }
    void onKeyUp(int keyCode) override { shell_.onKeyUp(keyCode); }
    void onActivate() override { shell_.onActivate(); }
    void onDeactivate() override { shell_.onDeactivate(); }
    void onExiting() override { shell_.onExiting(); }
    void onResize(const platform::StageFit& fit) override { shell_.onResize(fit); }

    std::vector<Frame> frames;
    double splashMs = -1;
    double menuMs = -1;

private:
    static double msSince(Clock::time_point start) {
        return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    }
    Phase phase() const {
        if (std::dynamic_pointer_cast<game::MainMenuScene>(game::MainScene::currentScene())) {
            return Phase::Menu;
        }
        if (shell_.main().startupLoader().loadRequestCount() > 0) {
            return Phase::Loading;
        }
        return shell_.isRendering() ? Phase::SplashWait : Phase::BeforeSplash;
    }

    game::AppShell& shell_;
    platform::AppHost& host_;
};

fs::path freshFolder(const std::string& kind) {
    auto path =
        fs::temp_directory_path() / ("fluxpaws_startup_" + kind + "_" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

int runCase(int width, int height, bool listFrames) {
    launchedAt = Clock::now();
    const fs::path storage = freshFolder("storage");
    const fs::path shaderCache = freshFolder("shaders");
    // A machine that has never run the game: the driver compiles every shader afresh.
    setenv("MESA_SHADER_CACHE_DIR", shaderCache.c_str(), 1);
    auto host = bench::openCaseWindow(width, height);
    if (!host) {
        return 1;
    }
    auto renderer =
        std::make_shared<platform::GlesRenderer>(platform::SdlWorkerGlContext::create());
    if (!renderer->isValid()) {
        std::printf("error=no-renderer\n");
        return 1;
    }
    const platform::AppDirectories directories(ASSET_ROOT, storage);
    platform::ScriptedAlertService alerts;
    std::shared_ptr<platform::AudioOutput> audio = platform::MixerAudioOutput::open();
    double menuMs = -1;
    double splashMs = -1;
    std::vector<Frame> frames;
    platform::AssetManager::LoadStatistics load;
    {
        auto shellHost = game::AppShell::Host::over(*host);
        shellHost.alerts = &alerts;
        shellHost.renderer = renderer;
        shellHost.audio = audio;
        shellHost.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        shellHost.directories = &directories;
        game::AppShell shell(std::move(shellHost));
        Recorder recorder(shell, *host);
        host->run(recorder);
        menuMs = recorder.menuMs;
        splashMs = recorder.splashMs;
        frames = std::move(recorder.frames);
        if (game::GlobalServices::assets) {
            load = game::GlobalServices::assets->lastLoadStatistics();
        }
    }
    // The warm-up's worker may still be writing to the shader cache until the renderer goes.
    renderer.reset();
    fs::remove_all(storage);
    fs::remove_all(shaderCache);
    if (menuMs < 0) {
        std::printf("error=no-main-menu\n");
        return 1;
    }
    // A frame lasts from its start to the next one's; the last, the menu's, to its end.
    double longest = 0;
    std::size_t longestAt = 0;
    int over = 0;
    double loadStartMs = -1;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double end = i + 1 < frames.size() ? frames[i + 1].startMs : menuMs;
        const double length = end - frames[i].startMs;
        if (length > longest) {
            longest = length;
            longestAt = i;
        }
        over += length > FRAME_LIMIT_MS ? 1 : 0;
        if (loadStartMs < 0 && frames[i].phase == Phase::Loading) {
            loadStartMs = frames[i].startMs;
        }
        if (listFrames) {
            std::printf("%4zu %-13s at %7.1f ms: %6.1f ms (step %6.1f, draw %6.1f)\n", i,
                        phaseName(frames[i].phase), frames[i].startMs, length, frames[i].stepMs,
                        frames[i].drawMs);
        }
    }
    if (listFrames) {
        std::printf("start-up load: %d files (%d read ahead), %.1f ms, %.1f ms of decoding, "
                    "longest %.1f ms (%s)\n",
                    load.files, load.filesReadAhead, load.wallMilliseconds, load.workerMilliseconds,
                    load.longestFileMilliseconds, load.longestFile.c_str());
        return 0;
    }
    const Frame& worst = frames[longestAt];
    std::printf("first_frame_ms=%.1f splash_ms=%.1f load_start_ms=%.1f menu_ms=%.1f "
                "frames=%zu longest_frame_ms=%.1f longest_step_ms=%.1f longest_draw_ms=%.1f "
                "longest_phase=%d frames_over_limit=%d menu_draw_ms=%.1f load_wall_ms=%.1f "
                "load_worker_ms=%.1f load_longest_file_ms=%.1f load_read_ahead=%d\n",
                frames.empty() ? 0.0 : frames.front().startMs, splashMs, loadStartMs, menuMs,
                frames.size(), longest, worst.stepMs, worst.drawMs, static_cast<int>(worst.phase),
                over, frames.back().drawMs, load.wallMilliseconds, load.workerMilliseconds,
                load.longestFileMilliseconds, load.filesReadAhead);
    std::fflush(stdout);
    return 0;
}

std::map<std::string, double> runChild(const std::string& self, const std::string& window) {
    return bench::runCaseProcess(self, window, window);
}

double median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

int runAll(const std::string& self) {
    struct Case {
        const char* window;
        double menuTargetMs;
    };
    const Case cases[] = {{"800x500", 800}, {"1280x800", 1200}};
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("start-up on offscreen GL, empty shader cache, %d launches per window "
                "(median, worst); rasteriser threads: %s\n\n",
                RUNS, threads != nullptr ? threads : "driver default");
    std::printf("%-9s %-30s %9s %9s  %-14s\n", "window", "figure", "median", "worst", "target");
    bool allMet = true;
    for (const Case& c : cases) {
        std::map<std::string, std::vector<double>> runs;
        for (int run = 0; run < RUNS; ++run) {
            for (const auto& [key, value] : runChild(self, c.window)) {
                runs[key].push_back(value);
            }
        }
        if (runs.empty()) {
            allMet = false;
            continue;
        }
        auto row = [&](const char* figure, const std::string& key, double target) {
            const std::vector<double>& values = runs[key];
            const double worst =
                values.empty() ? 0 : *std::max_element(values.begin(), values.end());
            char text[32] = "";
            if (target > 0) {
                std::snprintf(text, sizeof text, "<= %.0f", target);
            }
            const bool met = target <= 0 || worst <= target;
            std::printf("%-9s %-30s %9.1f %9.1f  %-14s %s\n", c.window, figure, median(values),
                        worst, text, target > 0 ? (met ? "met" : "MISSED") : "");
            allMet = allMet && met;
        };
        row("launch to first frame ms", "first_frame_ms", 0);
        row("launch to splash frame ms", "splash_ms", 0);
        row("launch to start-up load ms", "load_start_ms", 0);
        row("launch to main menu frame ms", "menu_ms", c.menuTargetMs);
        row("frames until the menu", "frames", 0);
        row("longest start-up frame ms", "longest_frame_ms", FRAME_LIMIT_MS);
        row("  its step ms", "longest_step_ms", 0);
        row("  its drawing ms", "longest_draw_ms", 0);
        row("frames over 50 ms", "frames_over_limit", 0);
        row("main menu's first drawing ms", "menu_draw_ms", 0);
        row("start-up load, wall ms", "load_wall_ms", 0);
        row("  decoding, all workers ms", "load_worker_ms", 0);
        row("  longest file ms", "load_longest_file_ms", 0);
        row("  files read ahead", "load_read_ahead", 0);
        std::printf("\n");
    }
    std::printf("%s\n", allMet ? "all targets met" : "some targets missed");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (std::string(argv[1]) == "--case" || std::string(argv[1]) == "--frames")) {
        int width = 0, height = 0;
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2 || width <= 0 || height <= 0) {
            std::fprintf(stderr, "shell_startup: bad window size %s\n", argv[2]);
            return 2;
        }
        return runCase(width, height, std::string(argv[1]) == "--frames");
    }
    if (argc != 1) {
        std::fprintf(stderr, "usage: %s [--case|--frames WIDTHxHEIGHT]\n", argv[0]);
        return 2;
    }
    if (!fs::is_directory(ASSET_ROOT / "assets/textures/splash/2x")) {
        std::fprintf(stderr,
                     "shell_startup: asset tree missing; build the `assets` target first\n");
        return 1;
    }
    return runAll(fs::read_symlink("/proc/self/exe").string());
}
