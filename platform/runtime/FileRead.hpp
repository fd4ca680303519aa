#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Whole-file reads; empty when the file is missing or unreadable.
std::optional<std::vector<std::uint8_t>> readFileBytes(const std::filesystem::path& path);
std::optional<std::string> readFileText(const std::filesystem::path& path);
// At most the first `maxBytes` of a regular file (never a pipe or a device, which could
// block or run on for ever); empty when it is missing or unreadable.
std::optional<std::string> readFileStart(const std::filesystem::path& path, std::size_t maxBytes);

} // namespace platform
