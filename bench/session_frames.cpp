// A session played as a player plays it, through the real shell, frame loop, timers and
// GL renderer, offscreen: the main menu for 2.5 s, the first play (the cannon fired, two
// holds, then held until the pet's end), the target award when one is won, the sub-quest
// awards, the results, the shop's first-visit help and the shop, 2.5 s each. A frame's
// time is what a display would show: from the moment the frame before it was drawn to the
// moment it is, each known by a fence after its drawing that is looked at (without
// flushing anything) at the start of every frame. Drawing the driver holds back, or
// cannot keep up with, shows as long frames; how far the pixels fall behind is the lag.
//
// Without arguments it runs 800x500 and 1280x800, each with one rasteriser thread and with
// the rasteriser's default, each in a fresh process, and prints the figures beside their
// targets: per case p50, p95, p99, max and the frames over 33 ms outside the start-up;
// the time to the main menu, the lag and the peak resident memory; per screen its frames,
// their p50 and max, and the draw calls and overdraw of its median and busiest frame.
// `--case WxH 1|default` runs one case and prints its figures as `key=value` words;
// `--calls WxH SCREEN` plays the session and lists the draw calls of one frame of that
// screen (its 100th): the page each binds and the pictures it draws. `--slowest WxH
// 1|default` runs one case and lists its slowest frames after the figures, each with its
// screen, its place in that screen, its draw calls and its overdraw.

#include "Application.hpp"
#include "CaseProcess.hpp"
#include "DrawCallListing.hpp"
#include "engine/Game.hpp"
#include "menu/MainMenu.hpp"
#include "menu/postplay/GameResultsMenu.hpp"
#include "menu/postplay/PostGameScreen.hpp"
#include "messages/DistanceGoalReachedMessage.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/GlesRenderer.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "shell/AppShell.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Random.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <sys/resource.h>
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
// Frames a screen is looked at before the player moves on: 2.5 s.
constexpr int LOOK_FRAMES = 150;
// Frames a help is read before it is closed.
constexpr int READ_FRAMES = 60;
// A step that takes longer than this has gone wrong.
constexpr int STEP_LIMIT_FRAMES = 60 * 60;
constexpr double LONG_FRAME_MS = 33.0;
// The frame of a screen whose draw calls --calls lists.
constexpr int LISTED_FRAME = 100;
// The frames --slowest lists.
constexpr std::size_t SLOWEST_LISTED = 20;

// The screens of the session, in order.
enum class Step {
    Startup,
    Menu,
    Loading,
    Cannon,
    Flight,
    GoalAward,
    Awards,
    Results,
    ShopHelp,
    Shop,
    Done
};

const char* stepName(Step step) {
    switch (step) {
    case Step::Startup:
        return "startup";
    case Step::Menu:
        return "menu";
    case Step::Loading:
        return "loading";
    case Step::Cannon:
        return "cannon";
    case Step::Flight:
        return "flight";
    case Step::GoalAward:
        return "goal_award";
    case Step::Awards:
        return "awards";
    case Step::Results:
        return "results";
    case Step::ShopHelp:
        return "shop_help";
    case Step::Shop:
        return "shop";
    case Step::Done:
        return "done";
    }
    return "?";
}

struct FrameRecord {
    Step step = Step::Startup;
    int stepFrame = 0;
    Clock::time_point started;
    Clock::time_point drawn; // when its fence was first seen signalled
    GLsync fence = nullptr;
    int drawCalls = 0;
    double overdraw = 0;
};

template <typename T> std::shared_ptr<T> childOf(const platform::DisplayObjectContainer* parent) {
    if (parent == nullptr) {
        return nullptr;
    }
    for (auto it = parent->children().rbegin(); it != parent->children().rend(); ++it) {
        if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
            return typed;
        }
    }
    return nullptr;
}

// Plays the session: forwards the loop's calls to the shell and, at the start of every
// frame, acts as the player would on what shows.
class SessionPlayer : public platform::AppDelegate {
public:
    SessionPlayer(game::AppShell& shell, platform::GlesRenderer& renderer,
                  std::function<void()> quit, std::string listedScreen = "")
        : shell_(shell), renderer_(renderer), quit_(std::move(quit)),
          listedScreen_(std::move(listedScreen)), launched_(Clock::now()) {}

    void onFrame(double elapsedSeconds) override {
        const auto now = Clock::now();
        collectDrawn(now, false);
        play();
        FrameRecord frame;
        frame.step = step_;
        frame.stepFrame = stepFrames_;
        frame.started = now;
        frames_.push_back(frame);
        shell_.onFrame(elapsedSeconds);
    }
    void onRender() override {
        shell_.onRender();
        FrameRecord& frame = frames_.back();
        frame.drawCalls = renderer_.drawCallsLastFrame();
        frame.overdraw = renderer_.overdrawLastFrame();
        frame.fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
        if (stepName(step_) == listedScreen_ && stepFrames_ == LISTED_FRAME) {
            std::printf("%s, frame %d: %d draw calls, %d quads, overdraw %.2f\n", stepName(step_),
                        stepFrames_, frame.drawCalls, renderer_.quadsLastFrame(), frame.overdraw);
            bench::printDrawCalls(renderer_.painter());
        }
    }
    // After the loop: waits for what is still being drawn.
    void finishDrawing() {
        glFinish();
        collectDrawn(Clock::now(), true);
    }
    void onTouch(const platform::TouchInput& touch) override { shell_.onTouch(touch); }
    bool onKeyDown(int keyCode) override { return shell_.onKeyDown(keyCode); }
    void onKeyUp(int keyCode) override { shell_.onKeyUp(keyCode); }
    void onActivate() override { shell_.onActivate(); }
    void onDeactivate() override { shell_.onDeactivate(); }
    void onExiting() override { shell_.onExiting(); }
    void onResize(const platform::StageFit& fit) override { shell_.onResize(fit); }

    // The frames in order, each drawn.
    const std::vector<FrameRecord>& frames() const { return frames_; }
    bool finished() const { return step_ == Step::Done && error_.empty(); }
    const std::string& error() const { return error_; }
    double menuAfterMs() const { return menuAfterMs_; }

private:
    template <typename Scene> static std::shared_ptr<Scene> scene() {
        return std::dynamic_pointer_cast<Scene>(game::MainScene::currentScene());
    }
    static platform::DisplayObjectContainer* sceneView() {
        return dynamic_cast<platform::DisplayObjectContainer*>(
            game::MainScene::currentScene().get());
    }
    // The help on show over the play or the post-play screens, if any.
    static std::shared_ptr<game::InstructionsMessageContainer> help() {
        auto shown = childOf<game::InstructionsMessageContainer>(sceneView());
        if (!shown) {
            shown = childOf<game::InstructionsMessageContainer>(game::MainScene::instance());
        }
        if (!shown) {
            if (auto flow = childOf<game::PostGameScreen>(sceneView())) {
                if (auto view = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                        flow->getCurrentView())) {
                    shown = childOf<game::InstructionsMessageContainer>(view.get());
                }
            }
        }
        return shown && !shown->isAnimatingOut() ? shown : nullptr;
    }
    // Stamps the frames whose drawing has ended since the last look; fences end in order.
    void collectDrawn(Clock::time_point now, bool all) {
        for (; firstPending_ < frames_.size(); ++firstPending_) {
            FrameRecord& frame = frames_[firstPending_];
            if (frame.fence != nullptr) {
                if (!all && glClientWaitSync(frame.fence, 0, 0) == GL_TIMEOUT_EXPIRED) {
                    break;
                }
                glDeleteSync(frame.fence);
                frame.fence = nullptr;
            } else if (!all) {
                break; // not rendered yet
            }
            frame.drawn = now;
        }
    }
    void press(int key) {
        shell_.onKeyDown(key);
        shell_.onKeyUp(key);
    }
    void moveTo(Step next) {
        step_ = next;
        stepFrames_ = 0;
    }
    void fail(const std::string& why) {
        error_ = std::string(stepName(step_)) + ": " + why;
        step_ = Step::Done;
        quit_();
    }
    // Closes a help once it has been read, as a player closes it with the back key.
    bool closeHelpWhenRead() {
        const auto shown = help();
        helpFrames_ = shown && shown == lastHelp_ ? helpFrames_ + 1 : 0;
        lastHelp_ = shown;
        if (shown && helpFrames_ == READ_FRAMES) {
            press(platform::KeyCodes::BACK);
        }
        return shown != nullptr;
    }

    void play() {
        ++stepFrames_;
        if (step_ != Step::Done && stepFrames_ > STEP_LIMIT_FRAMES) {
            fail("did not move on");
            return;
        }
        switch (step_) {
        case Step::Startup:
            if (scene<game::MainMenuScene>()) {
                menuAfterMs_ =
                    std::chrono::duration<double, std::milli>(Clock::now() - launched_).count();
                moveTo(Step::Menu);
            }
            break;
        case Step::Menu:
            if (stepFrames_ >= LOOK_FRAMES) {
                game::Random::instance().seed(1225);
                scene<game::MainMenuScene>()->mainMenu()->onPlay();
                moveTo(Step::Loading);
            }
            break;
        case Step::Loading:
            if (scene<game::GameScene>()) {
                moveTo(Step::Cannon);
            }
            break;
        case Step::Cannon:
            if (game::Game::instance && game::Game::instance->currentPlayer) {
                moveTo(Step::Flight);
            } else if (stepFrames_ % 20 == 0) {
                press(platform::KeyCodes::SPACE);
            }
            break;
        case Step::Flight:
            flight();
            break;
        case Step::GoalAward:
            if (childOf<game::PostGameScreen>(sceneView())) {
                moveTo(Step::Awards);
            }
            break;
        case Step::Awards:
            awards();
            break;
        case Step::Results:
            if (stepFrames_ == LOOK_FRAMES) {
                const auto flow = childOf<game::PostGameScreen>(sceneView());
                const auto results =
                    flow ? std::dynamic_pointer_cast<game::GameResultsMenu>(flow->getCurrentView())
                         : nullptr;
                if (!results) {
                    fail("no results screen");
                    return;
                }
                results->onShop();
            } else if (stepFrames_ > LOOK_FRAMES) {
                const auto flow = childOf<game::PostGameScreen>(sceneView());
                if (flow && flow->getState() == game::PostGameScreen::State::Shop) {
                    moveTo(Step::ShopHelp);
                }
            }
            break;
        case Step::ShopHelp:
            // The help comes with the shop's first frame on the stage.
            if (stepFrames_ == LOOK_FRAMES) {
                if (help()) {
                    press(platform::KeyCodes::BACK);
                }
                moveTo(Step::Shop);
            }
            break;
        case Step::Shop:
            if (stepFrames_ == LOOK_FRAMES) {
                moveTo(Step::Done);
                quit_();
            }
            break;
        case Step::Done:
            break;
        }
    }

    void flight() {
        const bool helping = closeHelpWhenRead();
        if (childOf<game::DistanceGoalReachedMessage>(sceneView())) {
            shell_.onKeyUp(platform::KeyCodes::SPACE);
            moveTo(Step::GoalAward);
            return;
        }
        if (childOf<game::PostGameScreen>(sceneView())) {
            shell_.onKeyUp(platform::KeyCodes::SPACE);
            moveTo(Step::Awards);
            return;
        }
        if (helping || !game::Application::inPlay) {
            return;
        }
        // Two holds of a second, then held until the tank is dry and the pet's end.
        ++flightFrames_;
        if (flightFrames_ == 60 || flightFrames_ == 180 || flightFrames_ == 300) {
            shell_.onKeyDown(platform::KeyCodes::SPACE);
        } else if (flightFrames_ == 120 || flightFrames_ == 240) {
            shell_.onKeyUp(platform::KeyCodes::SPACE);
        }
    }

    void awards() {
        const auto flow = childOf<game::PostGameScreen>(sceneView());
        if (!flow) {
            fail("the post-play screens went");
            return;
        }
        if (flow->getState() == game::PostGameScreen::State::Results) {
            moveTo(Step::Results);
        } else if (stepFrames_ == LOOK_FRAMES) {
            press(platform::KeyCodes::SPACE);
        }
    }

    game::AppShell& shell_;
    platform::GlesRenderer& renderer_;
    std::function<void()> quit_;
    std::string listedScreen_;
    Clock::time_point launched_;
    std::vector<FrameRecord> frames_;
    std::size_t firstPending_ = 0;
    Step step_ = Step::Startup;
    int stepFrames_ = 0;
    int flightFrames_ = 0;
    std::shared_ptr<game::InstructionsMessageContainer> lastHelp_;
    int helpFrames_ = 0;
    double menuAfterMs_ = 0;
    std::string error_;
};

double percentile(std::vector<double> values, double fraction) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index =
        static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

void printFigures(const std::string& prefix, const std::vector<double>& ms) {
    const double longFrames = static_cast<double>(
        std::count_if(ms.begin(), ms.end(), [](double v) { return v > LONG_FRAME_MS; }));
    std::printf("%sframes=%zu %sp50=%.2f %sp95=%.2f %sp99=%.2f %smax=%.2f %slong_pct=%.2f ",
                prefix.c_str(), ms.size(), prefix.c_str(), percentile(ms, 0.5), prefix.c_str(),
                percentile(ms, 0.95), prefix.c_str(), percentile(ms, 0.99), prefix.c_str(),
                ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end()), prefix.c_str(),
                ms.empty() ? 0.0 : 100.0 * longFrames / static_cast<double>(ms.size()));
}

// The slowest frames outside the start-up, slowest first, with the screen each showed.
void printSlowestFrames(const std::vector<FrameRecord>& frames, std::size_t count) {
    std::vector<std::size_t> order;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        if (frames[i].step != Step::Startup) {
            order.push_back(i);
        }
    }
    const auto took = [&frames](std::size_t i) {
        return std::chrono::duration<double, std::milli>(frames[i].drawn - frames[i - 1].drawn)
            .count();
    };
    std::sort(order.begin(), order.end(),
              [&took](std::size_t a, std::size_t b) { return took(a) > took(b); });
    order.resize(std::min(order.size(), count));
    for (const std::size_t i : order) {
        std::printf("frame %zu: %s frame %d, %.2f ms, %d draw calls, overdraw %.3f\n", i,
                    stepName(frames[i].step), frames[i].stepFrame, took(i), frames[i].drawCalls,
                    frames[i].overdraw);
    }
}

int runCase(int width, int height, const std::string& threads, const std::string& listedScreen = "",
            std::size_t slowest = 0) {
    if (threads == "default") {
        unsetenv("LP_NUM_THREADS");
    } else {
        setenv("LP_NUM_THREADS", threads.c_str(), 1);
    }
    auto host = bench::openCaseWindow(width, height);
    if (!host) {
        return 1;
    }
    auto renderer = std::make_shared<platform::GlesRenderer>();
    if (!renderer->isValid()) {
        std::printf("error=no-renderer\n");
        return 1;
    }
    const fs::path storage =
        fs::temp_directory_path() / ("fluxpaws_bench_session_" + std::to_string(::getpid()));
    fs::remove_all(storage);
    fs::create_directories(storage);
    const platform::AppDirectories directories(ASSET_ROOT, storage);
    platform::ScriptedAlertService alerts;
    bool finished = false;
    std::vector<FrameRecord> frames;
    double menuAfterMs = 0;
    {
        auto shellHost = game::AppShell::Host::over(*host);
        shellHost.alerts = &alerts;
        shellHost.renderer = renderer;
        shellHost.audio = std::make_shared<platform::RecordingAudioOutput>();
        shellHost.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        shellHost.directories = &directories;
        game::AppShell shell(std::move(shellHost));
        SessionPlayer player(
            shell, *renderer, [&host] { host->quit(); }, listedScreen);
        host->run(player);
        finished = player.finished();
        if (!finished) {
            std::printf("error=%s\n",
                        player.error().empty() ? "quit-early" : player.error().c_str());
        }
        player.finishDrawing();
        frames = player.frames();
        menuAfterMs = player.menuAfterMs();
    }
    game::NavigationStack::clear();
    renderer.reset();
    host.reset();
    fs::remove_all(storage);
    if (!finished) {
        bench::printCaseLog();
        return 1;
    }

    auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    std::vector<double> startup;
    std::vector<double> session;
    double lag = 0;
    std::map<Step, std::vector<std::size_t>> bySteps;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        const FrameRecord& f = frames[i];
        (f.step == Step::Startup ? startup : session).push_back(ms(frames[i - 1].drawn, f.drawn));
        if (f.step != Step::Startup) {
            lag = std::max(lag, ms(f.started, f.drawn));
        }
        bySteps[f.step].push_back(i);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("menu_after_ms=%.1f lag_max=%.1f peak_mb=%.1f ", menuAfterMs, lag,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    printFigures("startup_", startup);
    printFigures("", session);
    for (const auto& [step, indexes] : bySteps) {
        std::vector<double> times, calls, overdraw;
        for (const std::size_t i : indexes) {
            times.push_back(ms(frames[i - 1].drawn, frames[i].drawn));
            calls.push_back(frames[i].drawCalls);
            overdraw.push_back(frames[i].overdraw);
        }
        const std::string p = std::string("step_") + stepName(step) + "_";
        std::printf("%sframes=%zu %sp50=%.2f %smax=%.2f %scalls=%.0f %scalls_max=%.0f "
                    "%soverdraw=%.3f %soverdraw_max=%.3f ",
                    p.c_str(), times.size(), p.c_str(), percentile(times, 0.5), p.c_str(),
                    percentile(times, 1), p.c_str(), percentile(calls, 0.5), p.c_str(),
                    percentile(calls, 1), p.c_str(), percentile(overdraw, 0.5), p.c_str(),
                    percentile(overdraw, 1));
    }
    std::printf("\n");
    printSlowestFrames(frames, slowest);
    std::fflush(stdout);
    return 0;
}

int runAll(const std::string& self) {
    struct Case {
        const char* window;
        const char* threads;
        bool steadyTarget; // p99 within 2x p50
    };
    const Case cases[] = {{"800x500", "1", true},
                          {"800x500", "default", true},
                          {"1280x800", "1", false},
                          {"1280x800", "default", false}};
    const Step screens[] = {Step::Menu,    Step::Loading,   Step::Cannon,
                            Step::Flight,  Step::GoalAward, Step::Awards,
                            Step::Results, Step::ShopHelp,  Step::Shop};
    std::printf("a session as played (menu, play, awards, results, shop help, shop), offscreen "
                "GL through the real loop; frame times in ms, start-up left out\n\n");
    std::printf("%-9s %-8s %8s %8s %8s %8s %8s %7s  %s\n", "window", "threads", "frames", "p50",
                "p95", "p99", "max", ">33ms", "targets");
    bool allMet = true;
    std::vector<std::pair<const Case*, std::map<std::string, double>>> results;
    for (const Case& c : cases) {
        auto f = bench::runCaseProcess(self, std::string(c.window) + " " + c.threads,
                                       std::string(c.window) + " " + c.threads);
        if (f.empty()) {
            allMet = false;
            continue;
        }
        const bool steady = !c.steadyTarget || f["p99"] <= 2 * f["p50"];
        const bool noHitch = f["max"] <= 100;
        std::string targets = std::string("max <= 100: ") + bench::verdict(noHitch);
        if (c.steadyTarget) {
            targets = std::string("p99 <= 2 x p50: ") + bench::verdict(steady) + ", " + targets;
        }
        std::printf("%-9s %-8s %8.0f %8.2f %8.2f %8.2f %8.2f %6.2f%%  %s\n", c.window, c.threads,
                    f["frames"], f["p50"], f["p95"], f["p99"], f["max"], f["long_pct"],
                    targets.c_str());
        allMet = allMet && steady && noHitch;
        results.emplace_back(&c, std::move(f));
    }
    std::printf("\nstart-up (the first main-menu frame after launch, its frames), the most the "
                "pixels fell behind after it, and the peak resident memory\n");
    std::printf("%-9s %-8s %10s %8s %8s %10s %9s\n", "window", "threads", "menu ms", "frames",
                "max", "lag ms", "peak MB");
    for (auto& [c, f] : results) {
        std::printf("%-9s %-8s %10.0f %8.0f %8.2f %10.1f %9.1f\n", c->window, c->threads,
                    f["menu_after_ms"], f["startup_frames"], f["startup_max"], f["lag_max"],
                    f["peak_mb"]);
    }
    std::printf("\nby screen: frame times; draw calls and overdraw of the screen's median frame "
                "(targets: <= 12 calls, overdraw <= 2.5) and of its busiest (a flash, an "
                "entrance)\n");
    std::printf("%-9s %-8s %-11s %7s %8s %8s %6s %6s %9s %9s\n", "window", "threads", "screen",
                "frames", "p50", "max", "calls", "most", "overdraw", "most");
    for (auto& [c, f] : results) {
        for (const Step step : screens) {
            const std::string prefix = std::string("step_") + stepName(step) + "_";
            if (f.count(prefix + "frames") == 0) {
                continue;
            }
            const bool met = f[prefix + "calls"] <= 12 && f[prefix + "overdraw"] <= 2.5;
            std::printf("%-9s %-8s %-11s %7.0f %8.2f %8.2f %6.0f %6.0f %9.2f %9.2f  %s\n",
                        c->window, c->threads, stepName(step), f[prefix + "frames"],
                        f[prefix + "p50"], f[prefix + "max"], f[prefix + "calls"],
                        f[prefix + "calls_max"], f[prefix + "overdraw"], f[prefix + "overdraw_max"],
                        bench::verdict(met));
            allMet = allMet && met;
        }
    }
    std::printf("\n%s\n", allMet ? "all targets met" : "some targets missed");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        // The benchmark runner's own flags (scripts/bench.sh passes some) mean nothing here.
        if (std::string(argv[i]).rfind("--benchmark", 0) != 0) {
            args.emplace_back(argv[i]);
        }
    }
    if (args.size() == 3 && (args[0] == "--case" || args[0] == "--slowest")) {
        int width = 0, height = 0;
        if (std::sscanf(args[1].c_str(), "%dx%d", &width, &height) != 2 || width <= 0 ||
            height <= 0 || (args[2] != "default" && std::atoi(args[2].c_str()) <= 0)) {
            std::fprintf(stderr, "session_frames: bad case %s %s\n", args[1].c_str(),
                         args[2].c_str());
            return 2;
        }
        return runCase(width, height, args[2], "", args[0] == "--slowest" ? SLOWEST_LISTED : 0);
    }
    if (args.size() == 3 && args[0] == "--calls") {
        int width = 0, height = 0;
        if (std::sscanf(args[1].c_str(), "%dx%d", &width, &height) != 2 || width <= 0 ||
            height <= 0) {
            std::fprintf(stderr, "session_frames: bad window size %s\n", args[1].c_str());
            return 2;
        }
        return runCase(width, height, "default", args[2]);
    }
    if (!args.empty()) {
        std::fprintf(stderr,
                     "usage: %s [--case|--slowest WIDTHxHEIGHT THREADS|default | --calls "
                     "WIDTHxHEIGHT SCREEN]\n",
                     argv[0]);
        return 2;
    }
    if (!fs::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
        std::fprintf(stderr,
                     "session_frames: asset tree missing; build the `assets` target first\n");
        return 1;
    }
    return runAll(fs::read_symlink("/proc/self/exe").string());
}
