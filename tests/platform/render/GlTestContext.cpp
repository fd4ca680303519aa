/*
 * Makes one hidden window and its GL context on the first call of shared(), and reads single
 * pixels back from it. The constructor stops at the first step that fails, leaving the reason in
 * error_ and context_ null, which is what ready() tests.
 */
#include "GlTestContext.hpp"

#include <GLES3/gl3.h>

GlTestContext& GlTestContext::shared() {
    static GlTestContext instance;
    return instance;
}

GlTestContext::GlTestContext() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    // These have to be set before the window is created, because SDL picks its pixel format,
    // stencil bits included, from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window_ =
        SDL_CreateWindow("pixel tests", 0, 0, WIDTH, HEIGHT, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) {
        error_ = std::string("window: ") + SDL_GetError();
        return;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        error_ = std::string("GL ES 3 context: ") + SDL_GetError();
        return;
    }
    SDL_GL_MakeCurrent(window_, context_);
}

void GlTestContext::makeCurrent() {
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(window_, context_);
    }
}

std::vector<std::uint8_t> GlTestContext::windowPixel(int x, int y) const {
    std::vector<std::uint8_t> rgba(4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // GL counts rows from the bottom, so y 0 reads row 63 of the 64.
    glReadPixels(x, HEIGHT - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}
