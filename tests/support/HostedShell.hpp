#pragma once

#include "shell/AppShell.hpp"

#include "platform/render/NullRenderer.hpp"
#include "platform/runtime/AppHost.hpp"
#include "platform/runtime/RecordingUrlOpener.hpp"

#include <memory>

namespace testsupport {

// What the shell gets from a real host, as the app hands it over, with only the renderer,
// the alerts and the URL opener faked.
inline game::AppShell::Host shellOnHost(platform::AppHost& host,
                                        const platform::AppDirectories& directories,
                                        platform::AlertService& alerts) {
    auto shellHost = game::AppShell::Host::over(host);
    shellHost.alerts = &alerts;
    shellHost.renderer = std::make_shared<platform::NullRenderer>();
    shellHost.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
    shellHost.directories = &directories;
    return shellHost;
}

} // namespace testsupport
