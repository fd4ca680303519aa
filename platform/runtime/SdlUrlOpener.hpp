#pragma once

#include "platform/runtime/UrlOpener.hpp"

namespace platform {

// SDL_OpenURL reports success even when no handler opened anything, so every request
// is written to the debug log as the record of what was asked.
class SdlUrlOpener : public UrlOpener {
public:
    bool openUrl(const std::string& url) override;
};

} // namespace platform
