// One frame of a play in flight on the generated asset sets at scale 1: the frame step
// (the game's world, pet, pickups and effects, the HUD and the app-wide motions) and the
// traversal that turns the whole stage into quads. Headless on the null renderer; the
// play is seeded, and restarted outside the timing whenever its pet has gone. Target:
// both well under the 16 ms of a frame.

#include "AppShell.hpp"
#include "Application.hpp"
#include "engine/Game.hpp"
#include "engine/Player.hpp"
#include "menu/PostGameScreen.hpp"
#include "messages/InstructionsMessageContainer.hpp"
#include "platform/audio/RecordingAudioOutput.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/Painter.hpp"
#include "platform/runtime/KeyCodes.hpp"
#include "platform/runtime/Log.hpp"
#include "platform/runtime/ManualTimerService.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"
#include "platform/runtime/ScriptedAlertService.hpp"
#include "scenes/GameScene.hpp"
#include "scenes/MainMenuScene.hpp"
#include "scenes/MainScene.hpp"
#include "utils/NavigationStack.hpp"
#include "utils/Random.hpp"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

const fs::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;
constexpr double FRAME_SECONDS = 1.0 / 60;

// The app launched to a play whose pet is in the air.
class Play {
public:
    explicit Play(const fs::path& storage) : directories_(ASSET_ROOT, storage) {
        game::AppShell::Host host;
        host.timers = &timers_;
        host.alerts = &alerts_;
        host.errors = &errors_;
        host.renderer = std::make_shared<platform::NullRenderer>();
        host.audio = std::make_shared<platform::RecordingAudioOutput>();
        host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
        host.directories = &directories_;
        host.stageFit = platform::StageFit(960, 540);
        shell_ = std::make_unique<game::AppShell>(std::move(host));
    }
    ~Play() {
        shell_.reset();
        game::NavigationStack::clear();
    }

    bool start() {
        if (!runUntil([] { return scene<game::MainMenuScene>() != nullptr; }, 4000)) {
            return false;
        }
        scene<game::MainMenuScene>()->mainMenu()->onPlay();
        if (!runUntil([] { return scene<game::GameScene>() != nullptr; }, 4000)) {
            return false;
        }
        return launch();
    }

    // A fresh play in the same scene, fired and flying.
    bool relaunch() {
        auto current = scene<game::GameScene>();
        if (!current) {
            return false;
        }
        current->restart();
        return launch();
    }

    // Whether the pet is still in play (no post-play screen over a stopped game).
    bool inFlight() const {
        auto current = scene<game::GameScene>();
        if (!current || !game::Game::instance || !game::Application::inPlay) {
            return false;
        }
        for (int i = 0; i < current->numChildren(); ++i) {
            if (std::dynamic_pointer_cast<game::PostGameScreen>(current->getChildAt(i))) {
                return false;
            }
        }
        return game::Game::instance->currentPlayer != nullptr;
    }

    // Holds the pet up every other second so the play lasts.
    void step() {
        ++frames_;
        if (frames_ % 120 == 0) {
            shell_->onKeyDown(platform::KeyCodes::SPACE);
        } else if (frames_ % 120 == 60) {
            shell_->onKeyUp(platform::KeyCodes::SPACE);
        }
        shell_->onFrame(FRAME_SECONDS);
        timers_.advance(16);
    }

    platform::DisplayObject& stage() { return *shell_->stage(); }
    int relaunches = 0;

private:
    template <typename Scene> static std::shared_ptr<Scene> scene() {
        return std::dynamic_pointer_cast<Scene>(game::MainScene::currentScene());
    }
    template <typename Done> bool runUntil(Done done, int maxFrames) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            shell_->onFrame(FRAME_SECONDS);
            shell_->onRender();
            timers_.advance(16);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }
    bool launch() {
        game::Random::instance().seed(1225);
        const bool fired = runUntil(
            [this] {
                shell_->onKeyDown(platform::KeyCodes::SPACE);
                shell_->onKeyUp(platform::KeyCodes::SPACE);
                return game::Game::instance && game::Game::instance->currentPlayer != nullptr;
            },
            600);
        // The first plays' instructions pause the game until closed with the back key.
        std::shared_ptr<platform::DisplayObject> shown;
        int shownFrames = 0;
        int frames = 0;
        return fired && runUntil(
                            [&] {
                                const auto instruction = topInstruction();
                                shownFrames =
                                    instruction && instruction == shown ? shownFrames + 1 : 0;
                                shown = instruction;
                                if (instruction && shownFrames == 60) {
                                    shell_->onKeyDown(platform::KeyCodes::BACK);
                                }
                                return game::Application::inPlay && !instruction && ++frames > 60;
                            },
                            1800);
    }
    static std::shared_ptr<platform::DisplayObject> topInstruction() {
        auto current = scene<game::GameScene>();
        if (!current || current->numChildren() == 0) {
            return nullptr;
        }
        auto top = std::dynamic_pointer_cast<game::InstructionsMessageContainer>(
            current->getChildAt(current->numChildren() - 1));
        return top && !top->isAnimatingOut() ? top : nullptr;
    }

    platform::AppDirectories directories_;
    platform::ManualTimerService timers_;
    platform::ScriptedAlertService alerts_;
    platform::UncaughtErrorHook errors_;
    std::unique_ptr<game::AppShell> shell_;
    int frames_ = 0;
};

fs::path freshStorage() {
    auto path = fs::temp_directory_path() / ("fluxpaws_bench_frame_" + std::to_string(::getpid()));
    fs::remove_all(path);
    fs::create_directories(path);
    return path;
}

// The launched play shared by both benchmarks; it goes before main returns, while the
// app-wide services it leans on are still there.
std::unique_ptr<Play> launchedPlay;
bool playTried = false;

Play* sharedPlay(benchmark::State& state) {
    if (!playTried) {
        playTried = true;
        if (!fs::is_directory(ASSET_ROOT / "assets/textures/splash/1x")) {
            state.SkipWithError("asset tree missing; build the `assets` target first");
            return nullptr;
        }
        platform::setLogSink([](std::string_view) {});
        launchedPlay = std::make_unique<Play>(freshStorage());
        if (!launchedPlay->start()) {
            launchedPlay.reset();
        }
    }
    if (!launchedPlay) {
        state.SkipWithError("the play did not start");
    }
    return launchedPlay.get();
}

// Restarts a play whose pet has gone; the timing must be paused by the caller.
bool keepFlying(benchmark::State& state, Play& play) {
    if (play.inFlight()) {
        return true;
    }
    ++play.relaunches;
    if (!play.relaunch()) {
        state.SkipWithError("the play could not be restarted");
        return false;
    }
    return true;
}

void BM_PlayFrameStep(benchmark::State& state) {
    Play* play = sharedPlay(state);
    if (!play) {
        return;
    }
    const int relaunchesBefore = play->relaunches;
    for (auto _ : state) {
        if (!play->inFlight()) {
            state.PauseTiming();
            const bool ok = keepFlying(state, *play);
            state.ResumeTiming();
            if (!ok) {
                break;
            }
        }
        play->step();
    }
    state.counters["plays_restarted"] = play->relaunches - relaunchesBefore;
    if (game::Game::instance) {
        state.counters["world_children"] = game::Game::instance->numChildren();
        if (game::Game::instance->currentPlayer) {
            state.counters["pet_x"] = game::Game::instance->currentPlayer->x();
        }
    }
}
BENCHMARK(BM_PlayFrameStep)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PlayRenderTraversal(benchmark::State& state) {
    Play* play = sharedPlay(state);
    if (!play) {
        return;
    }
    platform::Painter painter;
    int iterations = 0;
    for (auto _ : state) {
        // A new frame of the play every 60 traversals, so the picture keeps moving.
        if (++iterations % 60 == 0) {
            state.PauseTiming();
            const bool ok = keepFlying(state, *play);
            if (ok) {
                play->step();
            }
            state.ResumeTiming();
            if (!ok) {
                break;
            }
        }
        painter.begin();
        painter.drawObject(play->stage());
        benchmark::DoNotOptimize(painter.vertices().data());
    }
    state.counters["quads"] = painter.quadCount();
    state.counters["draw_calls"] = painter.drawCommandCount();
}
BENCHMARK(BM_PlayRenderTraversal)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    launchedPlay.reset();
    benchmark::Shutdown();
    return 0;
}
