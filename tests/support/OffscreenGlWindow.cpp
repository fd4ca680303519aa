/*
 * Opens a hidden window with a GL ES 3 context, reads its pixels back and saves them as PNG.
 * Construction goes in stages (video, window, context) and stops at the first that fails, leaving
 * a message; the destructor undoes just the stages that were reached.
 */
#include "support/OffscreenGlWindow.hpp"

#include "platform/runtime/GlDriverLeakAllowance.hpp"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>

namespace testsupport {

OffscreenGlWindow::OffscreenGlWindow(int width, int height) : width_(width), height_(height) {
    // SDL reads this hint when it starts, so it comes first; without it SDL turns interrupt
    // signals into quit events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = std::string("SDL video: ") + SDL_GetError();
        return;
    }
    videoStarted_ = true;
    // The attributes shape the window's pixel format as well as the context, so they are set
    // before either is made.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    window_ = SDL_CreateWindow("screen renders", 0, 0, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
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
    // The leak checker then names the driver's own leftovers and skips them.
    platform::keepGlDriverLoaded();
}

OffscreenGlWindow::~OffscreenGlWindow() {
    if (context_ != nullptr) {
        // The context is released before it is deleted, and deleted before the window it was made
        // for.
        SDL_GL_MakeCurrent(window_, nullptr);
        SDL_GL_DeleteContext(context_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::vector<std::uint8_t> OffscreenGlWindow::readPixels() const {
    std::vector<std::uint8_t> bottomFirst(static_cast<std::size_t>(width_) * height_ * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomFirst.data());
    std::vector<std::uint8_t> rgba(bottomFirst.size());
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    // GL hands rows over bottom first: with a height of 540, row 0 of the result is row 539 of
    // what was read.
    for (int y = 0; y < height_; ++y) {
        std::copy_n(bottomFirst.begin() + static_cast<std::ptrdiff_t>((height_ - 1 - y) * row), row,
                    rgba.begin() + static_cast<std::ptrdiff_t>(y * row));
    }
    return rgba;
}

bool OffscreenGlWindow::writePng(const std::filesystem::path& path,
                                 const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Alpha is forced to 255 in a copy, so see-through pixels of the frame do not show as holes.
    // The surface borrows this buffer and does not own it, so the buffer has to outlive the
    // surface.
    std::vector<std::uint8_t> opaque = rgba;
    for (std::size_t i = 3; i < opaque.size(); i += 4) {
        opaque[i] = 255;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(opaque.data(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) {
        return false;
    }
    const bool written = IMG_SavePNG(surface, path.string().c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

} // namespace testsupport
