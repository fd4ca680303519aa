#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>

namespace platform {

// Appends one JSON object per line to a file, creating its folder when needed.
// Throws std::runtime_error when the line cannot be written.
class JsonLineFile {
public:
    explicit JsonLineFile(std::filesystem::path path);

    void append(const nlohmann::json& record);
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    std::mutex mutex_;
};

} // namespace platform
