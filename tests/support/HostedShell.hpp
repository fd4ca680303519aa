#pragma once

#include "shell/AppShell.hpp"

#include "platform/audio/RecordingAudioOutput.hpp"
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

// The shell on a test's own fakes: its clock, alerts, error hook and renderer, recorded
// audio and URLs, and a quit that does nothing.
inline game::AppShell::Host
fakedShellHost(platform::TimerService& timers, platform::AlertService& alerts,
               platform::UncaughtErrorHook& errors, std::shared_ptr<platform::Renderer> renderer,
               const platform::AppDirectories& directories, const platform::StageFit& fit) {
    game::AppShell::Host host;
    host.timers = &timers;
    host.alerts = &alerts;
    host.errors = &errors;
    host.renderer = std::move(renderer);
    host.audio = std::make_shared<platform::RecordingAudioOutput>();
    host.urlOpener = std::make_shared<platform::RecordingUrlOpener>();
    host.directories = &directories;
    host.stageFit = fit;
    host.quit = [] {};
    return host;
}

} // namespace testsupport
