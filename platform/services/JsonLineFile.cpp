/*
 * Keeps a bounded log of JSON lines on disk, with one older file beside it. appendLine measures
 * the file, rotates when the new line would not fit, then writes at the end. The file is opened
 * anew for each write, so its size on disk is what tells where the end is. rotate and currentSize
 * take no lock themselves and count on their caller holding the mutex.
 */
#include "platform/services/JsonLineFile.hpp"

#include <fstream>
#include <stdexcept>
#include <utility>

namespace platform {

JsonLineFile::JsonLineFile(std::filesystem::path path, std::uintmax_t maxBytes)
    : path_(std::move(path)), maxBytes_(maxBytes) {}

std::string JsonLineFile::lineOf(const nlohmann::json& record) {
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::filesystem::path JsonLineFile::olderPath() const {
    auto older = path_;
    older += ".1";
    return older;
}

// A missing file counts as 0 bytes, so a first line begins at offset 0.
std::uintmax_t JsonLineFile::currentSize() const {
    std::error_code error;
    const auto size = std::filesystem::file_size(path_, error);
    return error ? 0 : size;
}

void JsonLineFile::rotate() {
    // Raised whether the rename works or the file is cut below, since both make earlier offsets
    // stale.
    ++generation_;
    std::error_code error;
    std::filesystem::rename(path_, olderPath(), error);
    if (error) {
        // Whatever keeps the old file from moving, the limit holds: it starts again empty.
        std::ofstream(path_, std::ios::trunc | std::ios::binary);
    }
}

void JsonLineFile::append(const nlohmann::json& record) {
    appendLine(lineOf(record));
}

std::uintmax_t JsonLineFile::appendLine(std::string_view line) {
    std::lock_guard lock(mutex_);
    // The newline counts too: with a limit of 100, a line of 99 bytes just fits and one of 100
    // throws.
    const std::uintmax_t bytes = line.size() + 1;
    if (bytes > maxBytes_) {
        throw std::runtime_error("a line of " + std::to_string(bytes) + " bytes is past the " +
                                 std::to_string(maxBytes_) + "-byte limit of " + path_.string());
    }
    // A failure here is left to the open below, which throws if the folder is unusable.
    std::error_code ignored;
    if (path_.has_parent_path()) {
        std::filesystem::create_directories(path_.parent_path(), ignored);
    }
    std::uintmax_t offset = currentSize();
    if (offset + bytes > maxBytes_) {
        rotate();
        offset = currentSize();
    }
    std::ofstream out(path_, std::ios::app | std::ios::binary);
    if (!out) {
        throw std::runtime_error("cannot open " + path_.string());
    }
    out << line << '\n';
    out.flush();
    if (!out) {
        throw std::runtime_error("cannot write " + path_.string());
    }
    return offset;
}

bool JsonLineFile::overwrite(std::uintmax_t offset, std::string_view bytes) {
    std::lock_guard lock(mutex_);
    if (offset + bytes.size() > currentSize()) {
        return false;
    }
    // Opening for both reading and writing keeps the other bytes and does not create a missing
    // file.
    std::fstream file(path_, std::ios::in | std::ios::out | std::ios::binary);
    if (!file) {
        return false;
    }
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.flush();
    return static_cast<bool>(file);
}

void JsonLineFile::rotateIfLargerThan(std::uintmax_t bytes) {
    std::lock_guard lock(mutex_);
    if (currentSize() > bytes) {
        rotate();
    }
}

} // namespace platform
