/*
 * Passes a URL to SDL and logs the result, with SDL's error text on failure; an empty URL is
 * refused beforehand.
 */
#include "platform/runtime/SdlUrlOpener.hpp"

#include "platform/runtime/Log.hpp"

#include <SDL_error.h>
#include <SDL_misc.h>

namespace platform {

bool SdlUrlOpener::openUrl(const std::string& url) {
    if (url.empty()) {
        logLine("Open URL: empty URL ignored");
        return false;
    }
    const bool handedOn = SDL_OpenURL(url.c_str()) == 0;
    logLine("Open URL: " + url + (handedOn ? "" : std::string(" failed: ") + SDL_GetError()));
    return handedOn;
}

} // namespace platform
