// Motion engines of many motions of eight mixed kinds, stepped one frame at a time: time
// per frame and per motion and heap allocations per frame once running, at 10,000 and
// 100,000 motions (targets: 0 allocations, 100,000 under 8 ms). Filling an engine with
// 10,000 and 100,000 motions (100,000 under 50 ms). And the frame in which 10,000
// motions complete, alone or among 10,000 that stay, newer, older or interleaved (under
// 1 ms each).
#include "TargetTable.hpp"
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

// Quads and motions for `count` motions of the eight kinds, one quad to each.
struct Filled {
    explicit Filled(int count, double& sink) {
        objects.reserve(static_cast<std::size_t>(count));
        motions.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            objects.push_back(std::make_shared<platform::Quad>(20, 20));
            motions.push_back(makeMotion(i, objects.back(), sink));
        }
    }
    std::vector<std::shared_ptr<platform::Quad>> objects;
    std::vector<MotionPtr> motions;
};

void BM_MotionEngineFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto engine = std::make_shared<game::MotionEngine>();
    double sink = 0;
    Filled filled(count, sink);
    for (const MotionPtr& motion : filled.motions) {
        engine->addObject(motion);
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
        benchmark::Counter(static_cast<double>(frames) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["allocs_per_frame"] =
        frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
}

// Adding `count` motions, each on its own object, to an empty engine; making them is not
// timed.
void BM_FillEngine(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    double sink = 0;
    Filled filled(count, sink);
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_shared<game::MotionEngine>();
        state.ResumeTiming();
        for (const MotionPtr& motion : filled.motions) {
            engine->addObject(motion);
        }
        state.PauseTiming();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["motions"] = count;
    state.counters["ns_per_motion"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * count,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Where the 10,000 motions that complete in the timed frame stand among 10,000 that stay.
enum class Layout { Alone, Newest, Oldest, Interleaved };

// The frame in which 10,000 motions complete; filling the engine is not timed.
void BM_CompletionsInOneFrame(benchmark::State& state, Layout layout) {
    const auto object = std::make_shared<platform::Quad>(20, 20);
    std::vector<MotionPtr> ending;
    std::vector<MotionPtr> staying;
    for (int i = 0; i < MOTIONS; ++i) {
        auto brief = std::make_shared<game::DelayMotion>();
        brief->setDuration(FRAME / 2);
        ending.push_back(std::move(brief));
        if (layout != Layout::Alone) {
            auto lasting = std::make_shared<game::DelayMotion>();
            lasting->setDuration(1000);
            staying.push_back(std::move(lasting));
        }
    }
    // In the order they are added: the list walks and removes by that order.
    std::vector<MotionPtr> order;
    switch (layout) {
    case Layout::Alone:
        order = ending;
        break;
    case Layout::Newest:
        order = staying;
        order.insert(order.end(), ending.begin(), ending.end());
        break;
    case Layout::Oldest:
        order = ending;
        order.insert(order.end(), staying.begin(), staying.end());
        break;
    case Layout::Interleaved:
        for (int i = 0; i < MOTIONS; ++i) {
            order.push_back(ending[static_cast<std::size_t>(i)]);
            order.push_back(staying[static_cast<std::size_t>(i)]);
        }
        break;
    }
    long long left = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto engine = std::make_shared<game::MotionEngine>();
        for (const MotionPtr& motion : order) {
            engine->addObject(motion);
        }
        state.ResumeTiming();
        engine->advanceTime(FRAME);
        state.PauseTiming();
        left += engine->getObjects().getLength();
        engine.reset();
        state.ResumeTiming();
    }
    state.counters["completing"] = MOTIONS;
    state.counters["staying"] = static_cast<double>(staying.size());
    state.counters["left_after_frame"] =
        static_cast<double>(left) / static_cast<double>(state.iterations());
}

} // namespace

BENCHMARK(BM_MotionEngineFrame)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillEngine)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CompletionsInOneFrame, alone, Layout::Alone)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_CompletionsInOneFrame, newest, Layout::Newest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_CompletionsInOneFrame, oldest, Layout::Oldest)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);
BENCHMARK_CAPTURE(BM_CompletionsInOneFrame, interleaved, Layout::Interleaved)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

int main(int argc, char** argv) {
    return bench::runWithTable(argc, argv,
                               {{"BM_MotionEngineFrame", "allocs_per_frame", 0},
                                {"BM_MotionEngineFrame/100000", "ms", 8},
                                {"BM_FillEngine/100000", "ms", 50},
                                {"BM_CompletionsInOneFrame", "ms", 1}});
}
