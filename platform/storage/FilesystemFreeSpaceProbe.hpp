/*
 * Declares the FreeSpaceProbe that asks the real file system on each call.
 */
#pragma once

#include "platform/storage/FreeSpaceProbe.hpp"

namespace platform {

class FilesystemFreeSpaceProbe : public FreeSpaceProbe {
public:
    std::optional<std::uint64_t> freeBytes(const std::filesystem::path& directory) const override;
};

} // namespace platform
