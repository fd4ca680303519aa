// 10,000 endless motions of mixed kinds on one engine, stepped one frame at a time:
// time per frame and per motion, and heap allocations per frame once running (target:
// 0). And 10,000 motions that all complete in the same frame (target: under 1 ms).
#include "animation/data/constants/MotionRepeatTypes.hpp"
#include "animation/easing/Back.hpp"
#include "animation/easing/Elastic.hpp"
#include "animation/motion/AlphaMotion.hpp"
#include "animation/motion/DelayMotion.hpp"
#include "animation/motion/GroupMotion.hpp"
#include "animation/motion/MotionEngine.hpp"
#include "animation/motion/NumberMotion.hpp"
#include "animation/motion/PositionMotion.hpp"
#include "animation/motion/RotationMotion.hpp"
#include "animation/motion/Scale2Motion.hpp"
#include "animation/motion/ScaleBounceMotion.hpp"
#include "animation/motion/SequenceMotion.hpp"
#include "platform/display/Quad.hpp"
#include "utils/MotionUtil.hpp"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

namespace {
std::atomic<long long> allocationCount{0};
} // namespace

// The replaced operators pair malloc with free throughout; GCC cannot see that.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    if (void* block = std::malloc(size == 0 ? 1 : size)) {
        return block;
    }
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete[](void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}
#pragma GCC diagnostic pop

namespace {

using game::MotionPtr;
using platform::DisplayObject;

constexpr int MOTIONS = 10000;
constexpr double FRAME = 1.0 / 60.0;

template <class M>
std::shared_ptr<M> endless(const std::shared_ptr<DisplayObject>& object, double duration) {
    auto motion = std::make_shared<M>();
    motion->setDisplayObject(object);
    motion->setDuration(duration);
    motion->setRepeatType(game::MotionRepeatTypes::INFINITE);
    return motion;
}

// One of eight kinds, by index: four property motions, a number motion with an update
// callback, a group of two, a sequence and a delay timer.
MotionPtr makeMotion(int index, const std::shared_ptr<DisplayObject>& object, double& sink) {
    const double duration = 0.3 + (index % 7) * 0.1;
    switch (index % 8) {
    case 0: {
        auto m = endless<game::AlphaMotion>(object, duration);
        m->setParameters(0.2);
        return m;
    }
    case 1: {
        auto m = endless<game::PositionMotion>(object, duration);
        m->setParameters(400, 250);
        m->setEaseEquation(game::Back::easeOut);
        return m;
    }
    case 2: {
        auto m = endless<game::Scale2Motion>(object, duration);
        m->setParameters(1.2, 0.8);
        m->setEaseEquation(game::Elastic::easeOut);
        return m;
    }
    case 3: {
        auto m = endless<game::RotationMotion>(object, duration);
        m->setParameters(1.5);
        return m;
    }
    case 4: {
        auto m = std::make_shared<game::NumberMotion>();
        m->setParameters(0, 1);
        m->setDuration(duration);
        m->setRepeatType(game::MotionRepeatTypes::INFINITE);
        m->setObject(object);
        const game::NumberMotion* raw = m.get();
        m->setOnUpdate([raw, &sink] { sink += raw->getCurrentValue(); });
        return m;
    }
    case 5: {
        auto group = game::MotionUtil::getSlideXFadeIn(object, 300, duration);
        group->setRepeatType(game::MotionRepeatTypes::INFINITE);
        return group;
    }
    case 6:
        return std::make_shared<game::ScaleBounceMotion>(object, duration);
    default: {
        auto m = std::make_shared<game::DelayMotion>();
        m->setDuration(duration);
        m->setRepeatType(game::MotionRepeatTypes::INFINITE);
        m->setOnUpdate([&sink] { sink += 1; });
        return m;
    }
    }
}

void BM_MotionEngineFrame(benchmark::State& state) {
    const auto engine = std::make_shared<game::MotionEngine>();
    std::vector<std::shared_ptr<platform::Quad>> objects;
    objects.reserve(MOTIONS);
    double sink = 0;
    for (int i = 0; i < MOTIONS; ++i) {
        objects.push_back(std::make_shared<platform::Quad>(20, 20));
        engine->addObject(makeMotion(i, objects.back(), sink));
    }
    // Warm up: every motion captures its start values and takes its first steps.
    for (int i = 0; i < 120; ++i) {
        engine->advanceTime(FRAME);
    }
    const long long allocationsBefore = allocationCount.load();
    long long frames = 0;
    for (auto _ : state) {
        engine->advanceTime(FRAME);
        ++frames;
    }
    const long long allocations = allocationCount.load() - allocationsBefore;
    benchmark::DoNotOptimize(sink);
    state.counters["motions"] = static_cast<double>(engine->getObjects().getLength());
    state.counters["ns_per_motion"] =
        benchmark::Counter(static_cast<double>(frames) * MOTIONS,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

// The frame in which every motion of the engine completes; filling the engine is not timed.
void BM_MotionsAllCompletingInOneFrame(benchmark::State& state) {
    const auto object = std::make_shared<platform::Quad>(20, 20);
    std::vector<MotionPtr> motions;
    motions.reserve(MOTIONS);
    for (int i = 0; i < MOTIONS; ++i) {
        auto motion = std::make_shared<game::DelayMotion>();
        motion->setDuration(FRAME / 2);
        motions.push_back(std::move(motion));
    }
    long long left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game::MotionEngine engine;
        for (const MotionPtr& motion : motions) {
            engine.addObject(motion);
        }
        state.ResumeTiming();
        engine.advanceTime(FRAME);
        left += engine.getObjects().getLength();
    }
    state.counters["motions"] = MOTIONS;
    state.counters["left_after_frame"] = static_cast<double>(left);
    state.counters["target_ms"] = 1.0;
}

} // namespace

BENCHMARK(BM_MotionEngineFrame)->Unit(benchmark::kMicrosecond);
// Filling the engine checks every motion against the others, so a few frames do.
BENCHMARK(BM_MotionsAllCompletingInOneFrame)->Unit(benchmark::kMicrosecond)->Iterations(20);

BENCHMARK_MAIN();
