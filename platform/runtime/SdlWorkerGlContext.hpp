#pragma once

#include "platform/render/WorkerGlContext.hpp"

#include <SDL.h>

#include <memory>

namespace platform {

// A context shared with the one current on the calling thread, on a hidden window of its
// own made with the same attributes, so its default framebuffer has the main one's formats
// (a surface can be current on one thread only).
class SdlWorkerGlContext : public WorkerGlContext {
public:
    // Null when no context is current or the driver gives no shared one; the calling
    // thread's context stays current either way.
    static std::unique_ptr<WorkerGlContext> create();
    ~SdlWorkerGlContext() override;
    SdlWorkerGlContext(const SdlWorkerGlContext&) = delete;
    SdlWorkerGlContext& operator=(const SdlWorkerGlContext&) = delete;

    bool makeCurrent() override;
    void release() override;

private:
    SdlWorkerGlContext(SDL_Window* window, SDL_GLContext context);

    SDL_Window* window_;
    SDL_GLContext context_;
};

} // namespace platform
