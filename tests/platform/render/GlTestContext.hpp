#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

// A hidden SDL window with an OpenGL ES 3.0 context for pixel tests. Made once per test
// program and kept; when it cannot be made, `error()` says why and tests skip.
class GlTestContext {
public:
    static constexpr int WIDTH = 64;
    static constexpr int HEIGHT = 64;

    static GlTestContext& shared();
    bool ready() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    void makeCurrent();
    // RGBA of the window's pixel (x, y), y counted from the top.
    std::vector<std::uint8_t> windowPixel(int x, int y) const;

private:
    GlTestContext();
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};
