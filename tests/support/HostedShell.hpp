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
    game::AppShell::Host shellHost;
    shellHost.timers = &host.timers();
    shellHost.alerts = &alerts;
    shellHost.errors = &host.errors();
    shellHost.renderer = std::make_shared<platform::NullRenderer>();
    shellHost.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
    shellHost.directories = &directories;
    shellHost.stageFit = host.stageFit();
    shellHost.setFrameRate = [&host](double fps) { host.setFrameRate(fps); };
    shellHost.quit = [&host] { host.quit(); };
    return shellHost;
}

} // namespace testsupport
