#pragma once

#include "platform/runtime/TimerService.hpp"
#include "platform/storage/AtomicFileWriter.hpp"
#include "platform/storage/FreeSpaceProbe.hpp"

#include <filesystem>
#include <memory>

namespace game {

// Where and how the profile is kept: the app-storage directory, the clock and timers,
// the file writer whose completions the main loop drains, and the free-space probe.
struct ProfileEnvironment {
    std::filesystem::path storageDirectory;
    platform::TimerService* timers = nullptr;
    std::shared_ptr<platform::AtomicFileWriter> writer;
    std::shared_ptr<platform::FreeSpaceProbe> freeSpace;
};

} // namespace game
