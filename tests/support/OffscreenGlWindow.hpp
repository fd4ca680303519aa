#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// A hidden SDL window of a given drawable size with its own OpenGL ES 3.0 context, for
// rendering whole screens offscreen. When it cannot be made, `error()` says why.
class OffscreenGlWindow {
public:
    OffscreenGlWindow(int width, int height);
    ~OffscreenGlWindow();
    OffscreenGlWindow(const OffscreenGlWindow&) = delete;
    OffscreenGlWindow& operator=(const OffscreenGlWindow&) = delete;

    bool ready() const { return context_ != nullptr; }
    const std::string& error() const { return error_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // RGBA of the default framebuffer, rows top first.
    std::vector<std::uint8_t> readPixels() const;
    static bool writePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba,
                         int width, int height);

private:
    int width_;
    int height_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::string error_;
};

} // namespace testsupport
