#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace platform {

// How much room a directory has; no value when the directory does not exist or cannot
// be asked.
class FreeSpaceProbe {
public:
    virtual ~FreeSpaceProbe() = default;
    virtual std::optional<std::uint64_t>
    freeBytes(const std::filesystem::path& directory) const = 0;
};

} // namespace platform
