#pragma once

#include "platform/display/BlendMode.hpp"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <thread>

namespace platform {

class WorkerGlContext;

// Issues the warm-up's draws on a worker thread, in a context shared with the main one,
// while the main thread goes on presenting. A software driver keeps what it builds per
// context, but writes it to its on-disk shader cache: the main context's own first draw
// of a state the worker has drawn then loads the build instead of making it, a fraction of
// the time. The worker uses programs of its own from the same sources, so that no uniform
// of the main context's programs changes under it.
class ShaderPrebuild {
public:
    struct Sources {
        const char* vertex;
        const char* fragment;
        const char* multiplyVertex;
        const char* multiplyFragment;
        const char* copyFragment;
    };
    using Link = std::uint32_t (*)(const char* vertexSource, const char* fragmentSource);
    using ApplyBlend = void (*)(BlendMode);

    // Starts the worker at once; it ends by itself after the last state.
    ShaderPrebuild(std::unique_ptr<WorkerGlContext> context, const Sources& sources, Link link,
                   ApplyBlend applyBlend);
    // Stops the worker after the state it is drawing and waits for it: call it while the
    // main context still exists.
    ~ShaderPrebuild();
    ShaderPrebuild(const ShaderPrebuild&) = delete;
    ShaderPrebuild& operator=(const ShaderPrebuild&) = delete;

    // How many of the warm-up's states, from the first, the worker has drawn; every one
    // once the worker has given up (its context or programs failed), so that the main
    // thread then builds them itself.
    std::size_t statesReady() const { return statesReady_.load(std::memory_order_acquire); }
    // The worker has ended and let its context go.
    bool isFinished() const { return finished_.load(std::memory_order_acquire); }

private:
    void run();

    std::unique_ptr<WorkerGlContext> context_;
    Sources sources_;
    Link link_;
    ApplyBlend applyBlend_;
    std::atomic<std::size_t> statesReady_{0};
    std::atomic<bool> stop_{false};
    std::atomic<bool> finished_{false};
    std::thread worker_;
};

} // namespace platform
