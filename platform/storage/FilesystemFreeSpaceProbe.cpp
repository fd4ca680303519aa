/*
 * Asks the file system about a directory, using the error_code overloads so a failure gives no
 * value instead of an exception.
 */
#include "platform/storage/FilesystemFreeSpaceProbe.hpp"

#include <system_error>

namespace platform {

std::optional<std::uint64_t>
FilesystemFreeSpaceProbe::freeBytes(const std::filesystem::path& directory) const {
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error))
        return std::nullopt;
    const auto info = std::filesystem::space(directory, error);
    if (error)
        return std::nullopt;
    // `available` leaves out space reserved for privileged processes, unlike `free`.
    return info.available;
}

} // namespace platform
