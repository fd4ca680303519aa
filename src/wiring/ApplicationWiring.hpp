#pragma once

#include "platform/runtime/UrlOpener.hpp"
#include "platform/services/CrashReporter.hpp"

#include <functional>
#include <memory>

namespace game {

// Connects the profile holder's hooks to the shell: the bus, analytics, sound, the
// URL opener and (once it has started) the crash reporter that `crashReporter` gives.
void wireApplicationHooks(std::shared_ptr<platform::UrlOpener> urlOpener,
                          std::function<std::shared_ptr<platform::CrashReporter>()> crashReporter);

} // namespace game
