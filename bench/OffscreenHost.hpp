#pragma once

// The window of a benchmark case: an offscreen SDL window with its GL context, or, when
// none can be made, the reason printed as the case's `error=` word.

#include "platform/runtime/AppHost.hpp"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace bench {

inline std::unique_ptr<platform::AppHost> openOffscreenHost(int width, int height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::AppHost::Settings settings;
    settings.windowWidth = width;
    settings.windowHeight = height;
    std::string error;
    auto host = platform::AppHost::create(settings, &error);
    if (!host) {
        std::printf("error=%s\n", error.empty() ? "no-window" : "no-gl-context");
    }
    return host;
}

} // namespace bench
