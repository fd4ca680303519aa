#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace platform {

// Appends one JSON object per line to a file, creating its folder when needed. The file
// is bounded: a line that would take it past `maxBytes` first moves it aside as
// "<name>.1" (replacing the one there) and starts a new one, so the two together hold at
// most twice the limit. Throws std::runtime_error when a line cannot be written, or is
// longer than the limit on its own.
class JsonLineFile {
public:
    static constexpr std::uintmax_t DEFAULT_MAX_BYTES = 1u << 20;

    explicit JsonLineFile(std::filesystem::path path, std::uintmax_t maxBytes = DEFAULT_MAX_BYTES);

    void append(const nlohmann::json& record);
    // Appends a line made by the caller (without its newline); returns where it begins.
    std::uintmax_t appendLine(std::string_view line);
    // Overwrites bytes of the file in place, as a line's count is updated; false when the
    // file no longer reaches that far (it was moved aside or cut).
    bool overwrite(std::uintmax_t offset, std::string_view bytes);
    // Moves the file aside now when it is larger than `bytes`.
    void rotateIfLargerThan(std::uintmax_t bytes);

    // The record as one line; text that is not UTF-8 is replaced rather than refused.
    static std::string lineOf(const nlohmann::json& record);

    const std::filesystem::path& path() const { return path_; }
    // Where the previous file is kept.
    std::filesystem::path olderPath() const;
    std::uintmax_t maxBytes() const { return maxBytes_; }
    // Counts the times the file was moved aside: an offset from an earlier one is stale.
    std::uint64_t generation() const { return generation_; }

private:
    std::uintmax_t currentSize() const;
    void rotate();

    std::filesystem::path path_;
    std::uintmax_t maxBytes_;
    std::uint64_t generation_ = 0;
    std::mutex mutex_;
};

} // namespace platform
