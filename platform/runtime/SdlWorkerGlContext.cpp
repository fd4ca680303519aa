/*
 * Builds a second GL context that shares objects with the caller's current one, so that another
 * thread can use GL. create() must run on the thread where the main context is current; the worker
 * then calls makeCurrent() before its GL work and release() after it. The object owns both the
 * hidden window and the context.
 */
#include "platform/runtime/SdlWorkerGlContext.hpp"

#include "platform/runtime/Log.hpp"

#include <string>

namespace platform {

std::unique_ptr<WorkerGlContext> SdlWorkerGlContext::create() {
    SDL_Window* const mainWindow = SDL_GL_GetCurrentWindow();
    const SDL_GLContext mainContext = SDL_GL_GetCurrentContext();
    if (mainWindow == nullptr || mainContext == nullptr) {
        return nullptr;
    }
    SDL_Window* const window =
        SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        logLine(std::string("worker GL context: no window: ") + SDL_GetError());
        return nullptr;
    }
    int shared = 0;
    // The share flag is global to SDL and affects later contexts too, so its old value is saved
    // and put back.
    SDL_GL_GetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, &shared);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, shared);
    // Making a context makes it current here.
    SDL_GL_MakeCurrent(mainWindow, mainContext);
    if (context == nullptr) {
        logLine(std::string("worker GL context: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // The constructor is private, which std::make_unique cannot reach.
    return std::unique_ptr<WorkerGlContext>(new SdlWorkerGlContext(window, context));
}

SdlWorkerGlContext::SdlWorkerGlContext(SDL_Window* window, SDL_GLContext context)
    : window_(window), context_(context) {}

SdlWorkerGlContext::~SdlWorkerGlContext() {
    // The context goes before the window it was created for.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

bool SdlWorkerGlContext::makeCurrent() {
    return SDL_GL_MakeCurrent(window_, context_) == 0;
}

void SdlWorkerGlContext::release() {
    SDL_GL_MakeCurrent(window_, nullptr);
    // SDL keeps the current context (and any error) per thread, and frees that only for
    // threads it started itself.
    SDL_TLSCleanup();
}

} // namespace platform
