// One frame of a play in flight on the generated asset sets at scale 1: the frame step
// (the game's world, pet, pickups and effects, the HUD and the app-wide motions) and the
// traversal that turns the whole stage into quads. Headless on the null renderer; the
// play is seeded, and restarted outside the timing whenever its pet has gone. Target:
// both well under the 16 ms of a frame.

#include "LaunchedPlay.hpp"
#include "TargetTable.hpp"
#include "platform/render/NullRenderer.hpp"
#include "platform/render/Painter.hpp"
#include "platform/runtime/Log.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;
using bench::Play;

const fs::path ASSET_ROOT = FLUXPAWS_ASSET_ROOT;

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
        launchedPlay = std::make_unique<Play>(ASSET_ROOT, bench::freshStorage("frame"),
                                              std::make_shared<platform::NullRenderer>(),
                                              platform::StageFit(960, 540));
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
    bench::TableReporter reporter({{"BM_", "ms", 16}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    launchedPlay.reset();
    benchmark::Shutdown();
    return 0;
}
